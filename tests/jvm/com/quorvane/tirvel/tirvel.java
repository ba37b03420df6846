package com.quorvane.tirvel;

import java.lang.ref.WeakReference;
import java.util.List;
import java.util.concurrent.CopyOnWriteArrayList;
import java.util.function.Consumer;
import java.util.function.Supplier;

/**
 * A Java side that writes down what it is asked, and does what a test wants while it is asked. It also shows all that a
 * real one has to declare.
 */
public class tirvel {
    static native int nativeRun();
    native void nativeRewardUserForVideoAd(int amount);
    native void nativeRewardUserForSurvey(int amount);
    native void nativeVideoAdFailed();
    native void nativeRewardUserForDownloadingOurOtherApplication();
    native void nativeOurcallFromGCM(String s1, String s2, String s3, String s4, String s5, String s6, String s7);

    static void startFlurrySession() { record("startFlurrySession"); }
    static void endFlurrySession() { record("endFlurrySession"); onBackground.run(); }
    static void logFlurryEvent(String group, String name, String value) {
        record("logFlurryEvent", group, name, value);
    }
    static void showVideoAdOnDemand() { record("showVideoAdOnDemand"); }
    static void uploadApplicationHeartBeatCount() { record("uploadApplicationHeartBeatCount"); }
    static Object getUnomerBigSurveyStatus(String id) { record("getUnomerBigSurveyStatus", id); return status.get(); }
    static void fetchUnomerBigSurvey(String id) { record("fetchUnomerBigSurvey", id); }
    static void showUnomerBigSurvey(String id) { record("showUnomerBigSurvey", id); }
    static void openFacebookLink() { record("openFacebookLink"); }
    static void openGooglePlayLink() { record("openGooglePlayLink"); }
    static void setNotification(int day) { record("setNotification", Integer.toString(day)); }
    static int getElapsedTime() { record("getElapsedTime"); return clock.get(); }

    static final List<String> calls = new CopyOnWriteArrayList<>();
    static final List<WeakReference<Object>> textsSeen = new CopyOnWriteArrayList<>();
    static volatile Supplier<Object> status = () -> "false";
    static volatile Supplier<Integer> clock = () -> 1234567;
    static volatile Runnable onBackground = () -> {};
    /** Runs in each of the twelve methods, and is given its name. */
    static volatile Consumer<String> whileCalled = method -> {};

    private static void record(String method, String... arguments) {
        for (String argument : arguments) textsSeen.add(new WeakReference<>(argument));
        calls.add(method + "(" + String.join(",", arguments) + ")");
        whileCalled.accept(method);
    }
}

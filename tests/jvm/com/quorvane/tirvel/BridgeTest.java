package com.quorvane.tirvel;

import static com.quorvane.tirvel.Probe.*;

import java.lang.ref.WeakReference;
import java.util.List;
import java.util.concurrent.FutureTask;
import java.util.function.IntConsumer;
import java.util.function.Supplier;

/** Runs the library with the probe built in, which reaches what a player would need a whole campaign for. */
class BridgeTest extends JvmTest {
    public static void main(String[] arguments) throws Exception {
        System.load(arguments[0]);
        everyMethodArrives();
        missingAndThrowingMethodsAreSkipped();
        textsCrossIntactAndAreReleased();
        rewardsAddUpWhileTheGameChangesGold();
    }

    static void everyMethodArrives() {
        callEveryMethod();
        expect("calls", List.of("startFlurrySession()", "endFlurrySession()", "logFlurryEvent(group,name,value)",
            "showVideoAdOnDemand()", "uploadApplicationHeartBeatCount()", "getUnomerBigSurveyStatus(asked)",
            "fetchUnomerBigSurvey(fetched)", "showUnomerBigSurvey(shown)", "openFacebookLink()", "openGooglePlayLink()",
            "setNotification(7)", "getElapsedTime()"), tirvel.calls);
        expect("clock", 1234567, elapsedTime());
    }

    static void missingAndThrowingMethodsAreSkipped() {
        callMissingMethods();
        tirvel.clock = BridgeTest::fail;
        expect("a clock that throws", 0, elapsedTime());
        expectStatusToArriveAs("", BridgeTest::fail);
    }

    static void textsCrossIntactAndAreReleased() {
        expectStatusToArriveAs("", () -> null);
        expectStatusToArriveAs("", () -> 12);
        expectStatusToArriveAs("true#5#%n#é🎁", () -> {
            String fresh = new String("true#5#%n#é🎁");
            tirvel.textsSeen.add(new WeakReference<>(fresh));
            return fresh;
        });
    }

    static void rewardsAddUpWhileTheGameChangesGold() throws Exception {
        tirvel.calls.clear();
        FutureTask<Object> game = startGame();
        minimiseAnd(Probe::startTrading);
        setMinimised(false);

        await(() -> goldFromTrading() > 0);
        FutureTask<Object> videos = sendRewards(activity::nativeRewardUserForVideoAd, 3);
        FutureTask<Object> surveys = sendRewards(activity::nativeRewardUserForSurvey, 10000);
        videos.get();
        surveys.get();

        minimiseAnd(Probe::stopTrading);
        int gold = 500 * 3 + 500 * 10000 + goldFromTrading();
        expect("gold", Integer.toString(gold), saved("gold_score"));
        activity.nativeRewardUserForVideoAd(250);
        expect("gold while the loop is stopped", Integer.toString(gold + 250), saved("gold_score"));
        quit(game);
    }

    static FutureTask<Object> sendRewards(IntConsumer callback, int amount) {
        return inThread(() -> {
            for (int sent = 1; sent <= 500; ++sent) {
                callback.accept(amount);
                // However the threads are scheduled, the game gets its turns in between.
                int traded = goldFromTrading();
                if (sent % 50 == 0) await(() -> goldFromTrading() != traded);
            }
            return null;
        });
    }

    static void expectStatusToArriveAs(String text, Supplier<Object> status) {
        tirvel.calls.clear();
        tirvel.status = status;
        expect("strings released", true, logSurveyStatus());
        expect("status", "logFlurryEvent(group,name," + text + ")", tirvel.calls.get(1));
    }

    /** The probe calls this before it returns, while a reference that was not released still counts. */
    static boolean areTextsCollected() {
        System.gc();
        return tirvel.textsSeen.stream().allMatch(text -> text.get() == null);
    }

    static <T> T fail() {
        throw new IllegalStateException("on purpose");
    }
}

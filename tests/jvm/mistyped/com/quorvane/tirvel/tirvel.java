package com.quorvane.tirvel;

/**
 * A Java side that declares three call-backs with other types than the library's, one as the library does, and lacks
 * the last. It has a jar of its own, since the regular one has a class of the same name.
 */
public class tirvel {
    public native void nativeRewardUserForVideoAd(long amount);
    public native void nativeRewardUserForSurvey(Object amount);
    public native void nativeOurcallFromGCM(String s1);
    public native void nativeRewardUserForDownloadingOurOtherApplication();

    /** The library's natives bind to the classes of the loader that loads it, which is this class's. */
    public static void load(String library) {
        System.load(library);
    }
}

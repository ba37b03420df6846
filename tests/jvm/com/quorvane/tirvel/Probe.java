package com.quorvane.tirvel;

import java.util.concurrent.Callable;
import java.util.concurrent.Executors;
import java.util.concurrent.FutureTask;

/** The native methods of the probe: the library with these built in, which reach what a player could not. */
class Probe {
    static native void callEveryMethod();
    static native void callMissingMethods();
    static native int elapsedTime();
    /** Asks for the survey status and logs it as an event. Returns whether the strings were released. */
    static native boolean logSurveyStatus();
    static native void setMinimised(boolean minimised);
    static native void startTrading();
    static native int goldFromTrading();
    static native void stopTrading();
    /** Where a finger would touch the topmost picture or text of that name, as fractions of the window; null when none
     * is in sight. Only on the engine's thread. */
    static native float[] whereIs(String name);
    static native void touch(boolean isDown, float x, float y);

    /** Going to the background is the tests' way onto the engine's thread. */
    static <T> T minimiseAnd(Callable<T> work) throws Exception {
        FutureTask<T> task = new FutureTask<>(work);
        tirvel.onBackground = task;
        setMinimised(true);
        return task.get();
    }

    static void minimiseAnd(Runnable work) throws Exception {
        minimiseAnd(Executors.callable(work));
    }
}

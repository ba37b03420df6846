package com.quorvane.tirvel;

import java.io.File;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.net.URL;
import java.net.URLClassLoader;
import java.util.Arrays;
import java.util.List;

/** Loads the library for a Java side that declares some call-backs with other types, which must pay nothing. */
class MistypedCallbacksTest extends JvmTest {
    public static void main(String[] arguments) throws Exception {
        // A returning player with gold, who has asked for the other application.
        query("CREATE TABLE settings (key TEXT PRIMARY KEY, value, is_boolean);"
            + "INSERT INTO settings VALUES ('gold_score', 100, 0), ('IS_OUR_AD_REWARDED', 1, 1),"
            + "('AD_REWARD_BTN_CLICKED', 1, 1)");
        // A loader of its own, which does not see the regular Java side.
        URL jar = new File(arguments[1]).toURI().toURL();
        Class<?> side = new URLClassLoader(new URL[] {jar}, ClassLoader.getPlatformClassLoader())
            .loadClass("com.quorvane.tirvel.tirvel");
        side.getMethod("load", String.class).invoke(null, arguments[0]);
        Object mistyped = side.getConstructor().newInstance();

        // Bound by their names alone, these paid 7 gold, paid an object's address, and crashed the VM.
        expectUnbound(mistyped, "nativeRewardUserForVideoAd", (1L << 32) + 7);
        expectUnbound(mistyped, "nativeRewardUserForSurvey", new Object());
        expectUnbound(mistyped, "nativeOurcallFromGCM", "GOODIE");
        expect("gold", "100", saved("gold_score"));

        // The one that it declares as the library does is still bound.
        find(side, "nativeRewardUserForDownloadingOurOtherApplication").invoke(mistyped);
        expect("gold", "1100", saved("gold_score"));
        for (String name : List.of("nativeRewardUserForVideoAd", "nativeRewardUserForSurvey", "nativeOurcallFromGCM",
                 "nativeVideoAdFailed")) {
            awaitLogged("Java cannot call " + name + ":");
        }
    }

    static void expectUnbound(Object mistyped, String name, Object argument) throws Exception {
        try {
            find(mistyped.getClass(), name).invoke(mistyped, argument);
        } catch (InvocationTargetException thrown) {
            String error = thrown.getCause().toString();
            expect(name + " fails", true, error.startsWith("java.lang.UnsatisfiedLinkError") && error.contains(name));
            return;
        }
        throw new AssertionError(name + " was called");
    }

    static Method find(Class<?> side, String name) {
        return Arrays.stream(side.getMethods()).filter(method -> method.getName().equals(name)).findFirst().get();
    }
}

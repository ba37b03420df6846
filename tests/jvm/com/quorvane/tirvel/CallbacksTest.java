package com.quorvane.tirvel;

import java.util.List;
import java.util.concurrent.FutureTask;

/** Loads the library as it ships and calls it back from outside the engine's thread: before, in and after its loop. */
class CallbacksTest extends JvmTest {
    public static void main(String[] arguments) throws Exception {
        String library = arguments[0];
        // The load hook alone: no name lets Java bind a native that its class declares with other types.
        expect("exported symbols", "JNI_OnLoad",
            outputOf("nm", "-D", "--defined-only", "--format=just-symbols", library));

        // The save of a returning player who has asked for the other application.
        query("CREATE TABLE settings (key TEXT PRIMARY KEY, value, is_boolean);"
            + "INSERT INTO settings VALUES ('is_userdefaults_set', 1, 0), ('is_tutorial_on', 0, 1),"
            + "('IS_OUR_AD_REWARDED', 1, 1), ('AD_REWARD_BTN_CLICKED', 1, 1)");
        System.load(library);
        activity.nativeRewardUserForVideoAd(5);
        expect("gold before the loop", "5", saved("gold_score"));

        FutureTask<Object> game = startGame();
        activity.nativeRewardUserForVideoAd(20);
        activity.nativeRewardUserForSurvey(300);
        activity.nativeRewardUserForDownloadingOurOtherApplication();
        activity.nativeVideoAdFailed();
        expect("gold in the loop", "1325", saved("gold_score"));
        for (String box : List.of(" 5 gold", " 20 gold", " 300 gold", " 1000 gold", "no video ads")) awaitBox(box);

        activity.nativeOurcallFromGCM(null, "%n%s", "gems", "42", null, "Größe 🎁 %s", "GOODIE");
        activity.nativeOurcallFromGCM(null, null, null, null, null, null, null);
        expect("notification", "gems|42||Größe 🎁 %s",
            String.join("|", saved("RN_KEY"), saved("RN_VALUE"), saved("RN_IS_TITLE"), saved("RN_IS_MESSAGE")));

        quit(game);
        activity.nativeRewardUserForSurvey(4000);
        expect("gold after the loop", "5325", saved("gold_score"));
        expect("a second run", 1, tirvel.nativeRun());
    }

    /** Without a screen, a message box goes to the log. */
    static void awaitBox(String text) throws InterruptedException {
        awaitLogged(text);
    }
}

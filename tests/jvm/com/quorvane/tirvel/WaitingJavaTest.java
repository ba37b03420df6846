package com.quorvane.tirvel;

import static com.quorvane.tirvel.Probe.*;

import java.util.Arrays;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;
import java.util.concurrent.ConcurrentHashMap;
import java.util.concurrent.CopyOnWriteArrayList;
import java.util.concurrent.FutureTask;

/**
 * Plays through every screen that calls Java with a Java side whose every method hands a reward to the game on another
 * thread and waits for it, as one that posts to its own UI thread does. The game must never keep it waiting.
 */
class WaitingJavaTest extends JvmTest {
    /** Far beyond what a call-back takes, and far below a hang. */
    static final long MOST_MILLISECONDS = 2000;
    static final Map<String, Long> longestWaits = new ConcurrentHashMap<>();
    static final List<Thread> rewards = new CopyOnWriteArrayList<>();

    public static void main(String[] arguments) throws Exception {
        // A returning player with gold, one hero and an achievement to collect, who has never had the daily reward.
        query("CREATE TABLE settings (key TEXT PRIMARY KEY, value, is_boolean);"
            + "INSERT INTO settings VALUES ('is_userdefaults_set', 1, 0), ('QDR_VERSION_NUMBER', 3, 0),"
            + "('is_tutorial_on', 0, 1), ('theme_1_unlocked_level', 1, 0), ('gold_score', 20000, 0),"
            + "('unlock_status_key_101', 1, 0), ('engeged_hero_type_user_dafault_key', 101, 0),"
            + "('ZOMBIE_KILL_COUNT', 10, 0)");
        System.load(arguments[0]);
        tirvel.whileCalled = WaitingJavaTest::waitForAReward;
        FutureTask<Object> game = startGame();

        tap("play_btn_home.png");
        // The map opens the daily reward a second later.
        tap("collect_btn.png");
        tap("map_reward_button.png");
        tap("Collect");
        tap("BACK");
        for (String button : List.of("map_fb_button.png", "map_gplus_button.png", "map_earned_gold_button.png")) {
            tap(button);
        }
        // Now the same button offers a survey in place of a video.
        tirvel.status = () -> "true#5#700#Gold";
        tap("map_earned_gold_button.png");
        tirvel.status = () -> "false";
        tap("map_power_ups_button.png");
        tap("btn_green.png");
        tap("BACK");
        tap("map_hero_button.png");
        tap("10000");
        tap("CONTINUE");
        tap("level_current.png");
        tap("START");
        await(() -> tirvel.calls.contains("uploadApplicationHeartBeatCount()"));
        quit(game);

        for (Thread reward : rewards) reward.join();
        Map<String, Long> waits = new TreeMap<>(longestWaits);
        System.out.println("The longest wait of each method, in ms: " + waits);
        expect("methods that waited", List.of("endFlurrySession", "fetchUnomerBigSurvey", "getElapsedTime",
            "getUnomerBigSurveyStatus", "logFlurryEvent", "openFacebookLink", "openGooglePlayLink", "setNotification",
            "showUnomerBigSurvey", "showVideoAdOnDemand", "startFlurrySession", "uploadApplicationHeartBeatCount"),
            List.copyOf(waits.keySet()));
        Map<String, Long> tooLong = new TreeMap<>(waits);
        tooLong.values().removeIf(waited -> waited < MOST_MILLISECONDS);
        expect("methods that waited too long", Map.of(), tooLong);
        // The daily reward and the achievement against a power-up and a hero, and a coin for each reward.
        expect("gold", Integer.toString(20000 + 500 + 500 - 2000 - 10000 + rewards.size()), saved("gold_score"));
    }

    static void waitForAReward(String method) {
        boolean isVideo = rewards.size() % 2 == 0;
        Thread reward = new Thread(() -> {
            if (isVideo) activity.nativeRewardUserForVideoAd(1);
            else activity.nativeRewardUserForSurvey(1);
        });
        rewards.add(reward);
        long start = System.nanoTime();
        reward.start();
        try {
            reward.join(MOST_MILLISECONDS);
        } catch (InterruptedException stop) {
            throw new IllegalStateException(stop);
        }
        longestWaits.merge(method, (System.nanoTime() - start) / 1_000_000, Math::max);
    }

    /** Touches what the player sees by that name, once it has come to rest. */
    static void tap(String name) throws Exception {
        float[] last = null;
        float[] at = whereInSight(name);
        while (at == null || !Arrays.equals(at, last)) {
            Thread.sleep(200);
            last = at;
            at = whereInSight(name);
        }
        touch(true, at[0], at[1]);
        Thread.sleep(50);
        touch(false, at[0], at[1]);
        Thread.sleep(500);
    }

    /** Going to the background and back is also what calls endFlurrySession and startFlurrySession. */
    static float[] whereInSight(String name) throws Exception {
        float[] at = minimiseAnd(() -> whereIs(name));
        setMinimised(false);
        return at;
    }
}

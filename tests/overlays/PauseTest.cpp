/*
 * Checks that a paused battle stands still and refuses touches, and that resume, restart, quit and
 * the back key each lead where they should. startAndPause() leaves the pop-up open over a battle
 * with one soldier and an empty analytics record, so what a test reads later comes from its own
 * taps.
 */
#include "overlays/LessonTest.h"
#include "screens/LevelLayer.h"

namespace qdr {
namespace {

class Pause : public LessonTest {
public:
    void startAndPause() {
        start("screwDriverZombie_0_1\n");
        // A witness: he is still there after a resume and gone after a restart.
        place(HUMAN_SOLDIER, 4, 0);
        back();
        wait(0.5);
        takeAnalytics();
    }
};

TEST_F(Pause, HoldsTheBattleAndItsTouchesUntilResume) {
    startAndPause();
    // The same placement succeeds at the end of the test, so it is the pause that refuses it here.
    EXPECT_FALSE(place(HUMAN_GEM_MINER, 0, 8));
    EXPECT_TRUE(isHeld());

    tapText("RESUME");
    EXPECT_NEAR(waitUntil([this] { return !sees("GAME PAUSED"); }), 0.25, 0.05);
    EXPECT_FALSE(isHeld());
    EXPECT_FALSE(Common::isSceneQuitpopUpShow);
    EXPECT_EQ(takeAnalytics(), Strings{"LEVEL_RESUME_CLICK_3|RESUME_CLICK|RESUME_CLICK_3"});
    EXPECT_TRUE(place(HUMAN_GEM_MINER, 0, 8));
}

TEST_F(Pause, BackKeyResumesAtOnceAndDropsAPendingChoice) {
    startAndPause();
    tapText("QUIT");
    // Comes before the tapped QUIT takes effect. The second of waiting then shows that the choice
    // was dropped and not merely delayed.
    back();
    EXPECT_FALSE(sees("GAME PAUSED"));
    wait(1);
    EXPECT_EQ(takeAnalytics(), Strings{"LEVEL_RESUME_CLICK_3|RESUME_CLICK|RESUME_CLICK_3"});
    EXPECT_TRUE(unitAt(4, 0));
}

TEST_F(Pause, RestartPlaysTheSameLevelAfresh) {
    startAndPause();
    // An amount that no fresh battle starts with, so the 350 below can only come from the restart.
    iron() = 5;
    tapText("RESTART");
    wait(0.3);
    // Only the first event is compared, which leaves open what the new battle records after it.
    EXPECT_EQ(takeAnalytics().at(0), "LEVEL_RESTART_CLICK_3|RESTART_CLICK|RESTART_CLICK_3");
    EXPECT_EQ(battle().selectedLevel, 3);
    EXPECT_EQ(iron(), 350);
    EXPECT_TRUE(battle().arrayOfHumans.empty());
    EXPECT_FALSE(Common::isSceneQuitpopUpShow);
}

TEST_F(Pause, QuitOpensTheMap) {
    startAndPause();
    tapText("QUIT");
    wait(0.3);
    EXPECT_TRUE(findNode<_LevelLayer>());
    EXPECT_EQ(takeAnalytics(), Strings{"LEVEL_QUIT_CLICK_3|QUIT_CLICK|QUIT_CLICK_3"});
    EXPECT_EQ(iron(), 0);
}

TEST_F(Pause, QuittingALessonEndsThemAll) {
    startLesson(SOLDIER_LESSON);
    tap(card(HUMAN_SOLDIER));
    // Going to the background is enough to bring up the pause, even with a card in hand, so no
    // back key is needed.
    background();
    foreground();
    takeAnalytics();
    tapText("QUIT");
    wait(0.3);
    EXPECT_TRUE(findNode<_LevelLayer>());
    EXPECT_EQ(takeAnalytics(),
              (Strings{"LEVEL_QUIT_CLICK_-2|QUIT_CLICK|QUIT_CLICK_-2", "DEMO_ANALYTICS|DEMO|DEMO_QUIT"}));
    EXPECT_FALSE(settings().getBool(key::TUTORIAL_ON));
}

}  // namespace
}  // namespace qdr

/*
 * Plays the guided levels and strays from what the hand asks: cards picked early, gems tapped too
 * soon, wrong squares, pauses, battles won or lost in mid-lesson. The common question is whether a
 * lesson ever leaves the battle held, darkened or with a hand that no longer applies. Tests start
 * with startLesson(), let followToStep() play correctly up to the step of interest, and only then
 * deviate. A test that plays several lessons calls shutDown() after each, so that the next one
 * launches afresh.
 */
#include "overlays/LessonTest.h"

namespace qdr {
namespace {

// The halo, since the counter shows a gem too.
constexpr const char* LESSON_GEM = "iron_backgroud.png";

class Lessons : public LessonTest {
public:
    // Needs at least one gem on the field. Taking a gem moves the next one to the front, so
    // repeated calls work through them all.
    static Vec2 oldestGem() { return battle().arrayOfProducedIron.at(0)->getBoundingBox().center(); }
    void tapOldestGem() { tap(oldestGem()); }

    void pauseAndResume() {
        back();
        tapText("RESUME");
        // The pop-up takes about a quarter of a second to leave, as the tests of the pause show.
        wait(0.3);
    }

    void waitForZombie() {
        waitUntil([] { return !battle().arrayOfZombies.empty(); });
    }

    static bool isDark() {
        // Looks only at the battle's direct children, and for exactly this shade, so another dark
        // layer does not count as a lesson's.
        return std::ranges::any_of(battle().getChildren(), [](const Node* child) {
            return dynamic_cast<const LayerColor*>(child) && child->isVisible() &&
                   child->getColor() == BLACK.withAlpha(100);
        });
    }
};

TEST_F(Lessons, FirstSoldierGoesOnlyOnTheTargetAndZombiesWaitForTheIron) {
    startLesson(SOLDIER_LESSON);
    EXPECT_EQ(iron(), 150);
    // Neither square is the target, which is (2, 0). The long wait shows that the lesson does not
    // give in with time.
    drag(card(HUMAN_SOLDIER), cell(3, 3));
    tap(cell(2, 4));
    wait(30);
    EXPECT_TRUE(battle().arrayOfHumans.empty());
    EXPECT_TRUE(sees("Now place the soldier by tapping on game play square"));
    EXPECT_FALSE(sees(LESSON_GEM));

    tap(cell(2, 0));
    EXPECT_TRUE(unitAt(2, 0));
    waitFor(LESSON_HAND);
    tapOldestGem();
    // One gem is not enough to let the zombies come. After the second they must appear within ten
    // seconds.
    wait(30);
    EXPECT_FALSE(sees("zombie_screw_driver"));
    tapOldestGem();
    waitFor("zombie_screw_driver", 10);
}

TEST_F(Lessons, ResumeKeepsTheSoldierLessonHeldOnlyForTheFirstGem) {
    startLesson(SOLDIER_LESSON);
    followToStep(2);
    waitFor(LESSON_HAND);
    pauseAndResume();
    EXPECT_TRUE(isHeld());

    followToStep(3);
    waitFor(LESSON_HAND);
    // Without this, a lesson that had already ended would pass the next check for the wrong
    // reason.
    ASSERT_TRUE(isDark());
    pauseAndResume();
    EXPECT_FALSE(isHeld());
}

TEST_F(Lessons, CallForMoreSoldiersIsNotReplacedByTheCallForGems) {
    startLesson(SOLDIER_LESSON);
    followToStep(3);
    wait(3);
    EXPECT_TRUE(sees("Lets place more soldiers"));
}

TEST_F(Lessons, HandDoesNotGoBackToACardThatWasPickedEarly) {
    // The early card is used in two ways: on a free square at once, or after seven seconds on the
    // square that the hand shows by then. Both must reach step 4 and leave no hand behind.
    for (const bool placesAtOnce : {true, false}) {
        SCOPED_TRACE(placesAtOnce);
        startLesson(SOLDIER_LESSON);
        followToStep(2);
        waitFor(LESSON_HAND);
        tapOldestGem();
        // For the card to cool down.
        wait(10);
        followToStep(3);
        step();
        tap(card(HUMAN_SOLDIER));
        if (!placesAtOnce) wait(7);
        tap(placesAtOnce ? cell(2, 2) : find(LESSON_HAND).at);
        ASSERT_EQ(lessonStep(), 4);
        wait(7);
        EXPECT_FALSE(isDark());
        EXPECT_FALSE(sees(LESSON_HAND));
        shutDown();
    }
}

TEST_F(Lessons, GemLessonDoesNotHoldAPlayerWhoHasTheIronAlready) {
    startLesson(SOLDIER_LESSON);
    followToStep(2);
    // Waits for the gem and not for the hand, so both gems are taken before the lesson can point
    // at them.
    waitFor(LESSON_GEM);
    tapOldestGem();
    tapOldestGem();
    wait(2.5);
    EXPECT_FALSE(isHeld());
    EXPECT_TRUE(sees("Lets place more soldiers"));
    followToVictory();
}

TEST_F(Lessons, SwipeLessonEndsWhenItsGemsAreTappedInstead) {
    startLesson(MINER_LESSON);
    followToStep(2);
    waitFor(HELP_ARROW);
    // The size is read once, before the taps shrink the array. The battle must still be held
    // before each tap, the last one included.
    for (auto left = battle().arrayOfProducedIron.size(); left > 0; --left) {
        EXPECT_TRUE(isHeld());
        tapOldestGem();
    }
    wait(1);
    EXPECT_FALSE(isHeld());
    EXPECT_FALSE(sees(HELP_ARROW));
    EXPECT_FALSE(isDark());
}

TEST_F(Lessons, SwipeLessonDoesNotHoldAPlayerWhoHasTakenEveryGem) {
    startLesson(MINER_LESSON);
    followToStep(2);
    // The gems are taken inside the condition, so each check first empties the field. That way
    // none is left to swipe when the hint is marked as shown.
    waitUntil([this] {
        while (!battle().arrayOfProducedIron.empty()) {
            down(oldestGem());
            up({});
        }
        return battle().tutorialLayer->isSwipeHintShown;
    });
    EXPECT_FALSE(isHeld());
    EXPECT_FALSE(sees(HELP_ARROW));
}

TEST_F(Lessons, DraggingTheCardPastTheTargetUnblocksTheBattle) {
    for (const auto lesson : {SOLDIER_LESSON, MINER_LESSON}) {
        SCOPED_TRACE(lesson);
        startLesson(lesson);
        followToStep(3);
        wait(9);
        ASSERT_TRUE(sees(LESSON_HAND));
        // The hand is showing, but the card goes to a square of the player's own choice, which
        // this step accepts.
        drag(card(HUMAN_SOLDIER), cell(3, 1));
        EXPECT_TRUE(unitAt(3, 1));
        wait(1);
        EXPECT_FALSE(sees(LESSON_HAND));
        EXPECT_FALSE(isDark());

        // Collecting a gem, worth 25 iron, proves that the battle takes touches again.
        const int ironBefore = iron();
        tapOldestGem();
        wait(1);
        EXPECT_EQ(iron(), ironBefore + 25);
        shutDown();
    }
}

TEST_F(Lessons, PickingACardBeforeTheMinerLessonsLateHandCancelsIt) {
    startLesson(MINER_LESSON);
    followToStep(3);
    step();
    tap(card(HUMAN_SOLDIER));
    tap(cell(1, 1));
    EXPECT_TRUE(unitAt(1, 1));
    // This step's hand comes late, so the wait gives it time to appear if picking the card had not
    // cancelled it.
    wait(8);
    EXPECT_FALSE(sees(LESSON_HAND));
}

TEST_F(Lessons, HeroTappedBeforeAnyZombieBlocksNothing) {
    startLesson(HERO_LESSON);
    tap(cell(2, 0));
    tap(cell(0, 0));
    waitFor("Tap on hero to select him", 15);
    // Still in his row, so the two early taps did not move him.
    EXPECT_EQ(battle().heroLayer->rowNum, 2);
    pauseAndResume();
    EXPECT_TRUE(isHeld());
    followToStep(3);
}

TEST_F(Lessons, HeroTappedBeforeTheHandKeepsHisTarget) {
    startLesson(HERO_LESSON);
    waitForZombie();
    tap(cell(2, 0));
    // With the hero selected, the hand marks where he should go. It must stay there for the next
    // three seconds, and a tap on it must complete the step.
    const Vec2 target = find(LESSON_HAND).at;
    wait(3);
    EXPECT_EQ(find(LESSON_HAND).at, target);
    tap(target);
    EXPECT_EQ(lessonStep(), 2);
}

TEST_F(Lessons, HeroMovedBeforeTheHandIsNotAskedAgainAtOnce) {
    startLesson(HERO_LESSON);
    waitForZombie();
    tap(cell(2, 0));
    tap(find(LESSON_HAND).at);
    wait(3);
    EXPECT_FALSE(isHeld());
}

TEST_F(Lessons, HerosSecondMoveWaitsForAZombie) {
    // The second zombie is due long after the first and in row 1. In the gap nothing may be held,
    // and the hero must end up in that row.
    startLesson(HERO_LESSON, "screwDriverZombie_3_3\nscrewDriverZombie_1_40\n");
    followToStep(2);
    waitUntil([this] { return kills() == 1; });
    wait(3);
    EXPECT_FALSE(isHeld());
    waitFor("Lets try to move our hero again", 40);
    followToStep(3);
    wait(1);
    EXPECT_EQ(battle().heroLayer->rowNum, 1);
}

TEST_F(Lessons, HeroLessonDoesNotHoldABattleThatIsWon) {
    // With a single zombie the hero's first move can win the battle, and no other will come for
    // the second.
    startLesson(HERO_LESSON, "screwDriverZombie_3_3\n");
    followToStep(2);
    waitUntil([] { return battle().isLevelCompleted; });
    waitFor("victory_text.png", 3);
}

TEST_F(Lessons, HeroLessonDoesNotHoldABattleThatIsLost) {
    startLesson(HERO_LESSON, "helicopterZombie_0_3\nscrewDriverZombie_4_3\n");
    waitUntil([] { return battle().arrayOfZombies.size() == 2; });
    Zombie& flier = *battle().arrayOfZombies.back();
    // Puts the last zombie 8 percent of the screen's width beyond the left edge, at -80 on a
    // screen 1000 wide, so that the defeat falls into the lesson's opening seconds. Its height is
    // kept.
    flier.setPosition({-0.08 * screenWidth(), flier.getPosition().y});
    waitFor("defeat_text.png", 3.5);
    EXPECT_FALSE(sees(LESSON_HAND));
}

TEST_F(Lessons, VictoryClearsAHandThatWasIgnored) {
    startLesson(SOLDIER_LESSON);
    followToStep(3);
    // The test no longer acts, so the hand is still unanswered when the battle is won.
    waitUntil([] { return battle().isLevelCompleted; });
    EXPECT_FALSE(sees(LESSON_HAND));
    EXPECT_FALSE(sees("story_teller.png"));
    EXPECT_FALSE(isDark());
}

}  // namespace
}  // namespace qdr

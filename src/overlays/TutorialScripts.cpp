/*
 * Runs the guided battles as steps counted by stepNumber. The battle reports what happens, such as
 * a placed unit, a tapped gem or a zombie's entry, and a report may advance the step, change the
 * message, or start or lift a hold. Messages and hands are timed on this layer, while the waits
 * for zombies are timed on the battle. Delayed calls that could come too late look at the step or
 * the hold again when they fire.
 */
#include "app/Common.h"
#include "app/Settings.h"
#include "battle/GamePlayLayer.h"
#include "overlays/TutorialLayer.h"

namespace qdr {
namespace {

bool canAffordSoldier() {
    return Common::ScoreOfProducedIronCollected >= HUMAN_IRON_COST(HUMAN_SOLDIER);
}

}  // namespace

// The order matters: the opening script points at slot 0 for the soldier and at slot 1 for the
// miner.
std::vector<HumanType> TutorialLayer::cards() const {
    if (tutorialLevel == SOLDIER_LESSON) return {HUMAN_SOLDIER};
    if (tutorialLevel == MINER_LESSON) return {HUMAN_SOLDIER, HUMAN_GEM_MINER};
    return {};
}

Action TutorialLayer::say(float wait, const char* text) {
    return after(wait, [this, text] { showMessageOnMsgTipBox(text); });
}

// The last gem arrives within this second, and what the next step says then must stay up.
Action TutorialLayer::askForGems(const char* text) {
    return after(1, [this, text] {
        if (isCollectingGems()) showMessageOnMsgTipBox(text);
    });
}

void TutorialLayer::showTutorialLayerElements() {
    const auto pointAtCard = [this](int index) {
        return after(0.8, [=, this] { indicateHumanOnHumanGridByArrow(index); });
    };
    if (tutorialLevel == SOLDIER_LESSON) {
        runAction(sequence(say(0.5, "Tap on the icon to make a soldier"), pointAtCard(0)));
    } else if (tutorialLevel == MINER_LESSON) {
        runAction(sequence(say(0.5, "Make a gem miner by tapping on icon. Miners help to produce gems faster"),
                           pointAtCard(1)));
    } else {
        runAction(say(0.5, "Let me teach you how to fight with a hero"));
    }
}

void TutorialLayer::humanIsPlacedSuccessfullyOnGrid() {
    hidePointer();
    hideBlinkingLayer();
    // While the swipe arrow is up, the shade belongs to the swipe and stays until that is
    // answered.
    if (!swipeArrowSprite) removeBlackLayer();
    // Step 4 also silences the hand that is due six seconds into step 3, since pointAtSoldierCard
    // acts in step 3 alone.
    if (stepNumber == 3 && tutorialLevel == SOLDIER_LESSON) stepNumber = 4;
    // Later placings just clear the pointers above. The first one goes on to start the gems.
    if (stepNumber != 1) return;

    stepNumber = 2;
    if (tutorialLevel == MINER_LESSON) {
        Common::logFlurryEventWithParameters("PLACE_MINOR", "PLACE_MINOR", "DEMO_2_TAP_SQUARE");
    }
    showMessageOnMsgTipBox(tutorialLevel == MINER_LESSON ? "Keep collecting gems by touching on them" : "Very good !");
    runAction(after(0.5, [this] { startGamePlayIronProduceAction(); }));
}

void TutorialLayer::startGamePlayIronProduceAction() {
    isIronProduceStarted = true;
    if (tutorialLevel == MINER_LESSON) logDebug("PRODUCE IRON");
    dropLessonGem();
    if (tutorialLevel == SOLDIER_LESSON) {
        // The delays add up: the message comes at 1 second, the hold at 1.02 and the hand at 1.52.
        // The gem thus has about a second to move before the battle stops.
        runAction(sequence(askForGems("Collect gems by touching on them. You need them to make more soldiers"),
                           after(0.02, [this] { holdForFirstGem(); }),
                           after(0.5, [this] { pointTowardsTheFirstIronBall(); })));
    } else {
        runAction(sequence(say(1, "Good ! Now swipe on screen to collect all gems in one go"),
                           after(1, [this] { holdForSwipe(); })));
    }
}

void TutorialLayer::dropLessonGem() {
    ++ironProduceCount;
    battle.produceIron(nullptr);
}

// Only a gem that is still needed lifts this hold, so it must not start once there is iron enough.
void TutorialLayer::holdForFirstGem() {
    if (isCollectingGems() && !canAffordSoldier()) pauseGamePlayLayerSchedulerAndActions();
}

void TutorialLayer::pointTowardsTheFirstIronBall() {
    // The hold may have been skipped or already lifted, and front() needs at least one gem.
    if (!isBattlePausedByTutorial || battle.arrayOfProducedIron.empty()) return;
    const Rect gem = battle.arrayOfProducedIron.front()->getBoundingBox();
    arrowPosition = gem.center() - Vec2{0, 0.1 * gem.height};
    setTheArrowPosition();
    addBlackLayerOnGamePlay();
}

void TutorialLayer::holdForSwipe() {
    isSwipeHintShown = true;
    // With no gem to swipe, nothing could lift the hold, so it is not started. The hint still
    // counts as shown.
    if (battle.arrayOfProducedIron.empty()) return;
    pauseGamePlayLayerSchedulerAndActions();
    pointTowardsTheIronBalls();
}

void TutorialLayer::ironBallIsTapped() {
    // A player who taps the gems one by one leaves nothing to swipe.
    if (battle.arrayOfProducedIron.empty()) ironBallsAreSwiped();
    // What follows is for the soldier lesson while iron is short. Each such tap brings one more
    // gem, until the total reaches the cost of a soldier.
    if (tutorialLevel != SOLDIER_LESSON || !isCollectingGems() || canAffordSoldier()) return;

    if (claimOnce(key::GEM_TAPPED)) {
        Common::logFlurryEventWithParameters("COLLECT_GEMS", "TAP_ON_GEM", "DEMO_1_TAP_GEM");
    }
    dropLessonGem();
    runAction(askForGems("Go on ! Keep collecting gems by touching on them"));
    hidePointer();
    removeBlackLayer();
    resumeGamePlayActionsAndScheduler();
}

void TutorialLayer::ironBallsAreSwiped() {
    // The arrow marks an unanswered swipe, so a repeated call does nothing. That lets the tap
    // handler and finish() call this freely, without lifting a hold that belongs to another
    // lesson.
    if (!swipeArrowSprite) return;
    std::exchange(swipeArrowSprite, nullptr)->removeFromParent();
    removeBlackLayer();
    resumeGamePlayActionsAndScheduler();
}

void TutorialLayer::minimumRequiredIronHasBeenCollected() {
    stepNumber = 3;
    logDebug("DEBUG::Test :: step no :: %d", stepNumber);
    battle.startClock();
    if (tutorialLevel == SOLDIER_LESSON) {
        showMessageOnMsgTipBox("Lets place more soldiers");
        // The check is made when the six seconds are over, so a soldier placed in the meantime
        // cancels the hand.
        runAction(after(6, [this] { pointAtSoldierCard(); }));
    } else {
        showMessageOnMsgTipBox("Keep adding soldiers to build your army !");
        scheduleOnce(&TutorialLayer::showPointerImageToPlaceSoldier, 7);
    }
}

// Not for a player who has got ahead of the hand.
void TutorialLayer::pointAtSoldierCard() {
    if (stepNumber != 3 || battle.isTargetOffered()) return;
    addBlackLayerOnGamePlay();
    indicateHumanOnHumanGridByArrow(0);
}

void TutorialLayer::showPointerImageToPlaceSoldier(float) {
    logDebug("Show Pointer image");
    // The miner lesson stays at step 3 after a placing, so the step alone cannot show that the
    // hand is no longer wanted. This flag does, and it is not set by the lesson itself.
    if (isSoldierPointerSkipped) return;
    isSoldierPointerShown = true;
    pointAtSoldierCard();
}

void TutorialLayer::zombieHasEntered() {
    // Step 1 needs a zombie to begin the lesson. Later on, an entry matters only if the second
    // move was put off for want of one.
    if (stepNumber == 1 || isWaitingForZombie) callZombieHookAfter(2);
}

void TutorialLayer::zombieHasDied() {
    if (stepNumber == 2) callZombieHookAfter(1);
}

// The wait runs on the battle, and so stands still with it. The player may have moved on by the time it is over.
void TutorialLayer::callZombieHookAfter(float seconds) {
    if (tutorialLevel != HERO_LESSON) return;
    // The step is captured at the start and compared at the end. If two zombies enter during step
    // 1, the first wait holds the battle and the second stands still with it. Once the hero has
    // moved, the step is 2 and the leftover wait does nothing.
    battle.runAction(after(seconds, [this, step = stepNumber] {
        if (stepNumber == step && !battle.isDecided() && !battle.isTargetOffered()) zombieReachedGameArea();
    }));
}

void TutorialLayer::zombieReachedGameArea() {
    // The hold ends only when the hero is sent towards a zombie, so it needs both.
    isWaitingForZombie = battle.arrayOfZombies.empty() || !battle.hasLiveHero();
    // The flag stays set, so the next zombie to enter tries again through zombieHasEntered.
    if (isWaitingForZombie) return;

    pauseGamePlayLayerSchedulerAndActions();
    if (stepNumber == 1) {
        // A fixed spot, not read from the hero: 0.7 cells across and 2.7 up, which is in the first
        // column and the third row from the origin.
        arrowPosition = field::origin() + Vec2{0.7 * field::cellWidth(), 2.7 * field::cellHeight()};
        indicatePointOnScreenThoughPointingArrowAndCircle();
        showMessageOnMsgTipBox("Tap on hero to select him");
    } else {
        // arrowPosition is not set here. It still holds the cell where the hero was last sent,
        // unless the battle has changed it.
        setTheArrowPosition();
        addBlackLayerOnGamePlay();
        showMessageOnMsgTipBox("Lets try to move our hero again");
        // Needed for the second move only, as the flag starts out false for the first.
        isHeroPlaced = false;
    }
}

void TutorialLayer::heroIsTapped() {
    showMessageOnMsgTipBox("Now place the hero in indicated grid by touching at the point shown");
    indicateGridBoxOnGridThroughArrowPointerInCaseOfHeroDemo();
}

// The cell just in front of the oldest zombie.
void TutorialLayer::indicateGridBoxOnGridThroughArrowPointerInCaseOfHeroDemo() {
    // There must be a zombie on the field, as front() on an empty list is undefined.
    // zombieReachedGameArea starts the hold only when there is one.
    const Zombie& zombie = *battle.arrayOfZombies.front();
    // For a zombie in column 5 the target lies 4.7 cell widths from the origin.
    arrowPosition = field::origin() +
                    Vec2{(zombie.getCurrentColumnNum() - 0.3) * field::cellWidth(), zombie.getBoundingBox().center().y};
    // Set here because setTheArrowPosition changes scale and place but not rotation, and the hand
    // was last turned to 240 for the hero.
    pointingHandSkeleton->setRotation(70);
    setTheArrowPosition();
    battle.offerTarget(arrowPosition, [this](MenuItemImage& tile) { battle.placeHeroForTutorial(tile); });
}

void TutorialLayer::heroIsPlacedSuccessfully() {
    logDebug("Tutorial :: test :: hero is placed :: OUTSIDE if");
    logDebug("Tutorial :: test :: hero is placed :: INSIDE if");
    // The first move leads to step 2 and the second to step 3. There neither a zombie's entry nor
    // its death starts another wait, as isWaitingForZombie is cleared below.
    ++stepNumber;
    isHeroPlaced = true;
    isWaitingForZombie = false;
    resumeGamePlayActionsAndScheduler();
    hidePointer();
    removeBlackLayer();
    if (stepNumber == 2) {
        showMessageOnMsgTipBox("Only heroes can move on game play. So keep moving them to attack other zombies");
    } else {
        logDebug(" in tutorialStepNumber %d ", stepNumber);
        showMessageOnMsgTipBox("Good ! Now keep moving hero like this to kill zombies");
    }
    logDebug("  out tutorialStepNumber %d ", stepNumber);
}

}  // namespace qdr

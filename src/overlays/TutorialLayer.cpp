/*
 * Supplies the devices that the lessons are built from: typed messages, a hand with a glow, a dark
 * shade, a blinking strip, a swipe arrow and a hold on the battle. The spot to point at travels
 * through arrowPosition, which has to be set before the pointer is shown. The shade is a child of
 * the battle and is hidden for reuse, while the strip and the swipe arrow are removed and made
 * anew.
 */
#include "overlays/TutorialLayer.h"

#include <algorithm>

#include "app/Common.h"
#include "app/Settings.h"
#include "battle/GamePlayLayer.h"

namespace qdr {
namespace {

constexpr float handScale = 0.8f;

TutorialLayer::Lesson storedLesson() {
    // A missing number starts the first lesson, and others are brought into range: 0 becomes the
    // soldier lesson and 4 the hero lesson.
    return static_cast<TutorialLayer::Lesson>(std::clamp<int>(
        settings().getInteger(key::TUTORIAL_LEVEL, 1), TutorialLayer::SOLDIER_LESSON, TutorialLayer::HERO_LESSON));
}

}  // namespace

TutorialLayer::TutorialLayer(_GamePlayLayer& battle)
    : tutorialLevel(storedLesson()),
      pointingHandSkeleton(addChild(Skeleton::create("demo_animation"), 20)),
      battle(battle),
      storyTellerSprite(addChild(StoryTeller::create(), 1)),
      glowSprite(addChild(Sprite::create("demo_highlight_glow.png"))) {
    pointingHandSkeleton->setAnimation("animation", true);
    hideMsgTipBox();
    hidePointer();
    // Comes last, since the script picks its branch by tutorialLevel and needs the hidden pointer
    // and message box in place.
    showTutorialLayerElements();
}

void TutorialLayer::showMessageOnMsgTipBox(std::string text) {
    storyTellerSprite->type(std::move(text), 0.03);
    storyTellerSprite->setVisible(true);
}

void TutorialLayer::showPointer(float scale) {
    pointingHandSkeleton->setScale(scale);
    for (Node* node : std::initializer_list<Node*>{pointingHandSkeleton, glowSprite}) {
        node->setPosition(arrowPosition);
        node->setVisible(true);
    }
}

void TutorialLayer::hidePointer() {
    pointingHandSkeleton->setVisible(false);
    glowSprite->setVisible(false);
}

void TutorialLayer::setTheArrowPosition() {
    showPointer(handScale);
}

// The negative scale turns the hand round, so that it points down at things on the bottom edge.
void TutorialLayer::indicatePointOnScreenThoughPointingArrowAndCircle() {
    showPointer(-handScale);
    pointingHandSkeleton->setRotation(tutorialLevel == HERO_LESSON && stepNumber == 1 ? 240 : 60);
    // This makes the shade the first time, but one that exists and is hidden stays hidden. A
    // caller that needs it back must call addBlackLayerOnGamePlay itself.
    if (!blackLayer) addBlackLayerOnGamePlay();
}

void TutorialLayer::indicateHumanOnHumanGridByArrow(int cardIndex) {
    logDebug("DEBUG::INDICATION");
    const Node& slot = *battle.arrayOfHumanGridSlots[cardIndex];
    arrowPosition = slot.getPosition() - Vec2{0, 0.1 * slot.getBoundingBox().height};
    indicatePointOnScreenThoughPointingArrowAndCircle();
    logDebug("DEBUG::INDICATION END");
}

void TutorialLayer::addBlackLayerOnGamePlay() {
    if (!blackLayer) blackLayer = battle.addChild(LayerColor::create(BLACK.withAlpha(100)));
    blackLayer->setVisible(true);
}

void TutorialLayer::removeBlackLayer() {
    if (blackLayer) blackLayer->setVisible(false);
}

void TutorialLayer::addBlinkingLayerOnHumanIconTapping(Node& gridLayer) {
    // An earlier strip has to go first, or its pointer would be overwritten and it would blink on.
    hideBlinkingLayer();
    const double width = field::cellWidth();
    const double height = field::cellHeight();
    blinkingLayer = gridLayer.addChildAt(LayerColor::create(WHITE.withAlpha(175), Size{9.1 * width, height}),
                                         {0.17 * width, 2.12 * height});
    blinkingLayer->runAction(repeatForever(sequence(fadeTo(0.5, 100), fadeTo(0.5, 175))));
    hidePointer();
}

void TutorialLayer::hideBlinkingLayer() {
    if (blinkingLayer) std::exchange(blinkingLayer, nullptr)->removeFromParent();
}

void TutorialLayer::pointTowardsTheIronBalls() {
    swipeArrowSprite = addChildAt(Sprite::create("help_arrow.png"), screenPoint(0.4, 0.55));
    swipeArrowSprite->setScale(1.5);
    // The first pass runs from 0.4 to 0.8 of the screen. The reset then puts the arrow at 0.3, so
    // later passes run from 0.3 to 0.7.
    swipeArrowSprite->runAction(repeatForever(
        sequence(fadeIn(0.1), moveBy(1, screenPoint(0.4, 0)), fadeOut(0.1), call([this] { setHandArrowPosition(); }))));
    addBlackLayerOnGamePlay();
}

void TutorialLayer::setHandArrowPosition() {
    swipeArrowSprite->setPosition(screenPoint(0.3, 0.55));
}

void TutorialLayer::pauseGamePlayLayerSchedulerAndActions() {
    isBattlePausedByTutorial = true;
    battle.holdStill();
    // Follows the hold, so that this overlay's own delays and animations go on while the battle
    // stands still.
    Common::resumeActionAndSchedulerForNode(*this);
}

void TutorialLayer::resumeGamePlayActionsAndScheduler() {
    isBattlePausedByTutorial = false;
    Common::resumeActionAndSchedulerForNode(battle);
}

// The swipe is the one lesson whose hold does not outlast the pause popup.
void TutorialLayer::handleGameResumeForTutorialSession() {
    // The hold is applied afresh, because closing the pause popup sets the battle going. Without
    // it a lesson would go on before the player has done what it asks.
    if (isBattlePausedByTutorial && tutorialLevel != MINER_LESSON) return pauseGamePlayLayerSchedulerAndActions();
    resumeGamePlayActionsAndScheduler();
}

void TutorialLayer::finish() {
    stopAllActions();
    // A scheduled call is not an action, so stopAllActions does not cover it. Waits started on the
    // battle outlive both calls, and therefore ask isDecided() when they fire.
    unschedule(&TutorialLayer::showPointerImageToPlaceSoldier);
    ironBallsAreSwiped();
    hideMsgTipBox();
    hidePointer();
    removeBlackLayer();
}

}  // namespace qdr

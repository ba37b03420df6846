#pragma once

#include <string>
#include <vector>

#include "app/StoryTeller.h"
#include "app/Types.h"

namespace qdr {

class _GamePlayLayer;

// The overlay of the three guided battles. It tells the player what to do, points at it, and can hold the battle still
// until it is done. The devices are in TutorialLayer.cpp and the lessons in TutorialScripts.cpp.
//
//   soldier  1 place a soldier, 2 collect gems, 3 place another, 4 free play
//   miner    1 place a miner, 2 swipe gems, 3 free play
//   hero     1 move the hero, 2 move him again, 3 free play
class TutorialLayer : public Creatable<TutorialLayer, LayerColor> {
public:
    enum Lesson { SOLDIER_LESSON = 1, MINER_LESSON, HERO_LESSON, ALL_LESSONS_DONE };

    explicit TutorialLayer(_GamePlayLayer& battle);

    int battleLevel() const { return FIRST_GUIDED_LEVEL + tutorialLevel - SOLDIER_LESSON; }
    std::vector<HumanType> cards() const;
    bool isCollectingGems() const { return tutorialLevel != HERO_LESSON && stepNumber == 2; }

    void showMessageOnMsgTipBox(std::string text);
    void setTheArrowPosition();
    void hidePointer();
    void removeBlackLayer();
    void addBlinkingLayerOnHumanIconTapping(Node& gridLayer);
    void handleGameResumeForTutorialSession();
    // The battle is won: everything goes, and whatever was still to come is dropped.
    void finish();

    // What the battle tells the lesson.
    void humanIsPlacedSuccessfullyOnGrid();
    void ironBallIsTapped();
    void ironBallsAreSwiped();
    void minimumRequiredIronHasBeenCollected();
    void zombieHasEntered();
    void zombieHasDied();
    void heroIsTapped();
    void heroIsPlacedSuccessfully();

    const Lesson tutorialLevel;
    int stepNumber = 1;
    // No gem appears before this.
    bool isIronProduceStarted = false;
    int ironProduceCount = 0;
    bool isSwipeHintShown = false;
    // False while the lesson waits for the hero to be moved to a target.
    bool isHeroPlaced = false;
    bool isSoldierPointerShown = false;
    bool isSoldierPointerSkipped = false;
    // Where the hand and the glow go next.
    Vec2 arrowPosition;
    Skeleton* pointingHandSkeleton;

private:
    void hideMsgTipBox() { storyTellerSprite->setVisible(false); }
    void showPointer(float scale);
    void indicatePointOnScreenThoughPointingArrowAndCircle();
    void indicateHumanOnHumanGridByArrow(int cardIndex);
    void addBlackLayerOnGamePlay();
    void hideBlinkingLayer();
    void pointTowardsTheIronBalls();
    void setHandArrowPosition();
    void pauseGamePlayLayerSchedulerAndActions();
    void resumeGamePlayActionsAndScheduler();

    void showTutorialLayerElements();
    Action say(float wait, const char* text);
    Action askForGems(const char* text);
    void startGamePlayIronProduceAction();
    void dropLessonGem();
    void holdForFirstGem();
    void pointTowardsTheFirstIronBall();
    void holdForSwipe();
    void pointAtSoldierCard();
    void showPointerImageToPlaceSoldier(float);
    void callZombieHookAfter(float seconds);
    void zombieReachedGameArea();
    void indicateGridBoxOnGridThroughArrowPointerInCaseOfHeroDemo();

    _GamePlayLayer& battle;
    StoryTeller* storyTellerSprite;
    Sprite* glowSprite;
    // Each is null until it is first wanted, and the swipe arrow again once it is answered.
    Node* blackLayer = nullptr;
    Node* blinkingLayer = nullptr;
    Sprite* swipeArrowSprite = nullptr;
    bool isBattlePausedByTutorial = false;
    // The hero's second move is due, but there was no zombie to send him to.
    bool isWaitingForZombie = false;
};

}  // namespace qdr

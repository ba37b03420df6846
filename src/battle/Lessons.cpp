/*
 * Guides the player through the tutorial battles by reacting to picks and placements according to
 * the lesson and its stepNumber. A pick leads to offerTarget, which blocks touches and lays one
 * invisible tile above the blocker, and a delayed hand then points at it. A tap on the tile runs
 * placeHumanForTutorial or placeHeroForTutorial, which places the unit, withdraws the target and
 * ends the selection. finishGuidedBattle stores the progress and closes the battle.
 */
#include "app/Common.h"
#include "app/Settings.h"
#include "app/TouchDisableLayer.h"
#include "battle/GamePlayLayer.h"
#include "overlays/TutorialLayer.h"

namespace qdr {
namespace {

constexpr int POINT_AT_TARGET_ACTION_TAG = 24;

// The point of the screen that lies so many cells from the grid layer's corner.
Vec2 cellsFromCorner(double across, double up) {
    return field::origin() + Vec2{across * field::cellWidth(), up * field::cellHeight()};
}

void report(const char* event, const std::string& group) {
    Common::logFlurryEventWithParameters(event, event, group);
}

}  // namespace

void _GamePlayLayer::initializeGamePlayComponentsForTutorial() {
    tutorialLayer = addChild(TutorialLayer::create(*this), TUTORIAL_LAYER_Z_ORDER);
    // This sets the iron outright, so whatever was left from an earlier battle is dropped.
    Common::ScoreOfProducedIronCollected = tutorialLayer->tutorialLevel == TutorialLayer::SOLDIER_LESSON ? 150 : 75;
}

bool _GamePlayLayer::isPlacingByTargetOnly() const {
    // True up to and including step 2, and false outside a tutorial.
    return tutorialLayer && tutorialLayer->stepNumber <= 2;
}

void _GamePlayLayer::teachCardPick() {
    TutorialLayer& lesson = *tutorialLayer;
    if (lesson.stepNumber == 1) return teachFirstCardPick();
    if (lesson.stepNumber == 2) {
        lesson.hidePointer();
        lesson.removeBlackLayer();
    }
    if (lesson.stepNumber != 3) return;

    const bool isSoldierLesson = lesson.tutorialLevel == TutorialLayer::SOLDIER_LESSON;
    // In the miner lesson a player who does not wait for the hand is left alone, then and later.
    const bool followedHand = !std::exchange(lesson.isSoldierPointerSkipped, true) && lesson.isSoldierPointerShown;
    if (!isSoldierLesson && !followedHand) return;

    lesson.hidePointer();
    lesson.pointingHandSkeleton->setRotation(240);
    lesson.arrowPosition = isSoldierLesson ? cellsFromCorner(2.4, 2.6) : cellsFromCorner(1.8, 4.6);
    // The arrow's point also selects the cell: 2.4 across and 2.6 up lies in column 2 of row 2,
    // and 1.8 across and 4.6 up in column 1 of row 4.
    offerTargetForCard(field::cellAt(lesson.arrowPosition - field::origin()), lesson.arrowPosition);
    pointAtTargetAfter(0.5, [&lesson] { lesson.setTheArrowPosition(); });
}

void _GamePlayLayer::teachFirstCardPick() {
    TutorialLayer& lesson = *tutorialLayer;
    lesson.hidePointer();
    lesson.arrowPosition = cellsFromCorner(0.6, 2.5);
    if (lesson.tutorialLevel == TutorialLayer::SOLDIER_LESSON) {
        // claimOnce keeps the first tap from being reported again when the lesson is repeated.
        if (claimOnce(key::SOLDIER_TAPPED)) {
            Common::logFlurryEventWithParameters("FIRST_TAP_ON_SOLDIER", "DEMO_TAP_ON_SOLDIER", "DEMO_1_TAP_SOLDIER");
        }
        lesson.showMessageOnMsgTipBox("Now place the soldier by tapping on game play square");
    } else {
        report("TAP_ON_MINOR", "DEMO_2_TAP_MINER");
        lesson.showMessageOnMsgTipBox("Place miner on game play by tapping on game play square");
    }

    // The cell and the tile's place are given separately here and must agree: row 2, column 0 has
    // its lower left corner 0 cells across and 2 up. The arrow aims inside it, at 0.6 and 2.5.
    offerTargetForCard({2, 0}, cellsFromCorner(0, 2));
    // This tile stands on its point instead of being centred on it.
    tutorialMenu->getChildren().front()->setAnchor({0, 0});
    pointAtTargetAfter(0.7, [this, &lesson] {
        lesson.addBlinkingLayerOnHumanIconTapping(*gamePlayGridLayer);
        lesson.setTheArrowPosition();
    });
}

// The target remembers the card, so that a drag that is dropped or cancelled meanwhile does not spoil it.
void _GamePlayLayer::offerTargetForCard(field::Cell cell, Vec2 tilePosition) {
    offerTarget(tilePosition,
                [this, card = selectedHumanIcon, cell](MenuItemImage&) { placeHumanForTutorial(*card, cell); });
}

void _GamePlayLayer::pointAtTargetAfter(float seconds, const std::function<void()>& show) {
    // The tag lets withdrawTarget cancel a hand that has not appeared yet.
    runAction(after(seconds, show), POINT_AT_TARGET_ACTION_TAG);
}

void _GamePlayLayer::teachHeroPick() {
    if (tutorialLayer->stepNumber == 1) report("TAP_ON_COMMANDO", "DEMO_3_TAP_COMMANDO_1");
    if (tutorialLayer->stepNumber == 2) report("SECOND_TAP_ON_COMMANDO", "DEMO_3_TAP_COMMANDO_2");
    // Without a zombie to send him to there is no target, and so nothing may be blocked.
    if (!arrayOfZombies.empty() && !isGameOver) tutorialLayer->heroIsTapped();
}

void _GamePlayLayer::offerTarget(Vec2 position, MenuItemImage::Callback onTap) {
    // Any earlier target goes first, so that there is never more than one blocker and one menu to
    // withdraw.
    withdrawTarget();
    tutorialTouchDisableLayer = addChild(TouchDisableLayer::create(), TOUCH_BLOCKER_Z_ORDER);
    // The menu lies one step above the blocker. At the same height or below it, the tile could
    // lose its taps to the blocker along with the rest of the screen.
    tutorialMenu = addChild(Menu::create(), TOUCH_BLOCKER_Z_ORDER + 1);
    Node* tile =
        tutorialMenu->addChildAt(MenuItemImage::create("tile_even.png", "tile_even.png", std::move(onTap)), position);
    tile->scaleToWidth(field::cellWidth());
    tile->setOpacity(0);
}

void _GamePlayLayer::withdrawTarget() {
    if (!isTargetOffered()) return;
    // The members are cleared as their nodes are removed, so no pointer to a removed node stays
    // behind.
    std::exchange(tutorialTouchDisableLayer, nullptr)->removeFromParent();
    std::exchange(tutorialMenu, nullptr)->removeFromParent();
    // A quick player is done before the hand gets there.
    stopActionByTag(POINT_AT_TARGET_ACTION_TAG);
}

void _GamePlayLayer::placeHumanForTutorial(Sprite& card, field::Cell cell) {
    if (claimOnce(key::SOLDIER_PLACED)) {
        Common::logFlurryEventWithParameters("FIRST_PLACE_SOLDIER", "PLACE_SOLDIER", "DEMO_TAP_1_SQUARE");
    }
    tutorialLayer->removeBlackLayer();
    // The card is put back as the selection before the placement, since the player may have lost
    // or changed it after the target was offered.
    selectedHumanIcon = &card;
    placeHumanOnGrid(*gamePlayGridLayer->getCell(cell));
    withdrawTarget();
    endSelection();
}

void _GamePlayLayer::placeHeroForTutorial(const Node& tile) {
    if (tutorialLayer->stepNumber == 1) report("FIRST_PLACE_COMMANDO", "DEMO_3_TAP_SQUARE_1");
    if (tutorialLayer->stepNumber == 2) report("SECOND_PLACE_COMMANDO", "DEMO_3_TAP_SQUARE_2");
    tutorialLayer->heroIsPlacedSuccessfully();
    // The tile lies in screen coordinates and the grid counts from its own corner, hence the
    // subtraction. Where no cell is found the hero stays, but the target is still withdrawn.
    if (GamePlayGrid* cell = gamePlayGridLayer->getCellAt(tile.getPosition() - field::origin())) {
        moveHeroToPosition(*cell);
    }
    // This must come after the last use of the tile, which belongs to the menu that is removed
    // here.
    withdrawTarget();
    endSelection();
}

void _GamePlayLayer::finishGuidedBattle() {
    const int nextLesson = tutorialLayer->tutorialLevel + 1;
    settings().setInteger(key::TUTORIAL_LEVEL, nextLesson);
    settings().setInteger(key::SELECTED_LEVEL, tutorialLayer->battleLevel() + 1);
    // The tutorial is switched off only when the number just stored reaches the end mark. Until
    // then, the next start finds the following lesson.
    if (nextLesson == TutorialLayer::ALL_LESSONS_DONE) {
        settings().setBool(key::TUTORIAL_ON, false);
        Common::logFlurryEventWithParameters("DEMO", "DEMO_END", "DEMO_ANALYTICS");
    }
    // Progress is flushed before the closing effects begin, so leaving during them does not lose
    // the lesson.
    settings().flush();

    withdrawTarget();
    tutorialLayer->finish();
    runAction(after(0.2, [this] { addWhiteLayer(); }));
}

}  // namespace qdr

/*
 * Opens a battle: it shows the level's zombies beside the field, pans back, and then brings in the
 * cards, the hero, the counters and the running clock. addMovingLayer starts the chain, and its
 * pan ends in continueButtonClick, which schedules the remaining steps on timers. callScheduler is
 * the point where play begins, as it sets isGameStarted and schedules tick. Guided lessons take
 * the same path but skip some steps, such as the power bar.
 */
#include <algorithm>

#include "app/Common.h"
#include "app/Settings.h"
#include "app/Widgets.h"
#include "battle/GamePlayLayer.h"
#include "overlays/TutorialLayer.h"

namespace qdr {
namespace {

constexpr int PREVIEWS_IN_A_COLUMN = 4;

// The height is a fraction of the screen's height, while the position is in the parent's own
// coordinates.
Sprite* addIcon(Node& parent, const std::string& image, Vec2 position, double height, int z = 0) {
    Sprite* icon = parent.addChildAt(Sprite::create(image), position, z);
    icon->scaleToHeight(height * screenHeight());
    return icon;
}

// `gap` is in icon widths from the icon's centre, and `size` in screen widths.
Label* addCounterBeside(const Node& icon, double gap, const std::string& text, double size, Color color) {
    // A gap of 0.5 puts the text right at the icon's edge. For an icon 40 wide centred at x = 100,
    // 0.5 gives 120 and 0.75 gives 130.
    const Vec2 position = icon.getPosition() + Vec2{gap * icon.getBoundingBox().width, 0};
    Label* label = icon.getParent()->addChild(Common::makeLabel(text, FONT, size * screenWidth(), position, color),
                                              icon.getZOrder());
    // Anchored at the left edge, so that a longer number grows away from the icon.
    label->setAnchor({0, 0.5});
    return label;
}

}  // namespace

void _GamePlayLayer::addMovingLayer() {
    if (!isGuided) initUnlockHumanCount();
    errorMessageLayer = addChild(ErrorMessageLayer::create(), 3);
    movingLayer = addChild(Layer::create());
    // The layer is wider than the screen, because the previews stand to the right of the first
    // screen and come into view by the pan.
    movingLayer->setContentSize({1.4 * screenWidth(), screenHeight()});

    const Sprite* ground = movingLayer->addChild(field::makeBackground());
    // Created at the origin and placed afterwards, since its x depends on its width after scaling.
    Sprite* approach = addIcon(*movingLayer, "theme1_images/gameplay_extra.jpg", {}, 1);
    approach->setPosition(
        {ground->getBoundingBox().width + 0.3 * approach->getBoundingBox().width, screenHeight() / 2});
    showStaticZombie();
    drawGrid();

    if (isGuided && settings().getInteger(key::TUTORIAL_LEVEL, 1) == TutorialLayer::SOLDIER_LESSON) {
        Common::logFlurryEventWithParameters("DEMO", "DEMO_START", "DEMO_ANALYTICS");
    }
    const auto pan = [](double screens) { return easeInOut(moveBy(0.9, screenPoint(screens, 0)), 2.5); };
    // Runs when the pan is over, about 2.8 seconds in: 0.9 out, 1 of waiting and 0.9 back.
    // createComponents comes first because the later steps build on what it makes.
    const Action getReady = call([this] {
        createComponents();
        if (isGuided) initializeGamePlayComponentsForTutorial();
        continueButtonClick();
    });
    movingLayer->runAction(sequence(pan(-0.3), delay(1), pan(0.3), getReady));
}

// One figure for each distinct word of the level. A word that is no zombie shows as the common one.
void _GamePlayLayer::showStaticZombie() {
    // Points into levelEntries, so that list must not change while these pointers are in use.
    std::vector<const LevelEntry*> firstOfEach;
    for (const LevelEntry& entry : levelEntries) {
        if (std::ranges::count(firstOfEach, entry.word, &LevelEntry::word) == 0) firstOfEach.push_back(&entry);
    }
    const int count = static_cast<int>(firstOfEach.size());
    for (int i = 0; i < count; ++i) {
        // Fills columns of four from the bottom up. For i = 5, column and place are both 1, which
        // gives x = 1.16 and y = 0.32 in screens. The z order falls with i, so earlier figures are
        // drawn over later ones.
        const auto [column, place] = std::div(i, PREVIEWS_IN_A_COLUMN);
        arrayOfStaticZombies.push_back(
            movingLayer->addChildAt(makeZombie(firstOfEach[i]->zombie.value_or(ZOMBIE_SCREW_DRIVER), i % field::ROWS),
                                    screenPoint(1.04 + 0.12 * column, 0.12 + 0.2 * place), count - i));
    }
}

void _GamePlayLayer::drawGrid() {
    gamePlayGridLayer = movingLayer->addChild(GamePlayGridLayer::create(*this));
}

void _GamePlayLayer::createComponents() {
    // A lesson draws its own bar, once it knows its cards.
    if (!isGuided) drawBlankHumanGrid();
    humanImageToDrag = addChild(Sprite::create("human_4.png"), 3);
    humanImageToDrag->setTag(TAPPED_HUMAN_ICON);
    hideHumanImageToDrag();
}

// Times the opening from one moment: the previews go after 1.2 seconds, and play starts after 2.
void _GamePlayLayer::continueButtonClick() {
    fillCardBar();
    // The repeat count excludes the first call, so ROWS - 1 gives one call for each row.
    schedule(&_GamePlayLayer::addGrassMowerToGamePlay, 0.2, field::ROWS - 1, 1);
    scheduleOnce(&_GamePlayLayer::callScheduler, 2);
    scheduleOnce(&_GamePlayLayer::removeZombiesFromStaticZombieArray, 1.2);

    // The other two lessons have no hero, and start the clock when the player is ready.
    const bool isHeroLesson = tutorialLayer && tutorialLayer->tutorialLevel == TutorialLayer::HERO_LESSON;
    if (!tutorialLayer || isHeroLesson) scheduleOnce(&_GamePlayLayer::initializeAndPlaceHeroOnGrid, 2);
    if (isHeroLesson) startClock();
}

void _GamePlayLayer::removeZombiesFromStaticZombieArray(float) {
    // The member is emptied before the nodes are removed, so it never holds a removed preview.
    for (Zombie* preview : std::exchange(arrayOfStaticZombies, {})) preview->removeFromParent();
}

void _GamePlayLayer::callScheduler(float) {
    // The touch handlers for a finger going down or lifting ignore it until this is set.
    isGameStarted = true;
    std::exchange(touchDisableLayer, nullptr)->removeFromParent();
    // Has to come before the tick is scheduled, because tick reaches for the gem icon and the iron
    // label.
    addHud();
    schedule(&_GamePlayLayer::tick);
    Common::playBackGroundSound("gameplay.mp3", true);
    // A lesson gets no power bar here, and its clock is started elsewhere.
    if (isGuided) return;
    addPowerBar();
    produceIron(nullptr);
    startClock();
}

void _GamePlayLayer::addHud() {
    // The gem and coin counters hang on the moving layer, while the strip and timer hang on the
    // battle layer itself. Each label joins its icon's parent, so the pair moves together.
    gemIconSprite = addIcon(*movingLayer, "gem_icon.png", screenPoint(0.71, 0.95), 0.1);
    ironCountLabel =
        addCounterBeside(*gemIconSprite, 0.5, formatted("%03d", Common::ScoreOfProducedIronCollected), 0.03, WHITE);
    goldCoinIcon = addIcon(*movingLayer, "game_coin_icon.png", screenPoint(0.83, 0.95), 0.07);
    goldCountLabel = addCounterBeside(*goldCoinIcon, 0.5, formatted("%04d", goldScoreAtStart), 0.03, GOLD);
    Node* bottomStrip = addChild(LayerColor::create(BLACK.withAlpha(120), Size{screenWidth(), 0.1 * screenHeight()}));
    timerIcon = addIcon(*this, "timer.png", screenPoint(0.86, 0.05), 0.09, 2);
    timerLabel = addCounterBeside(*timerIcon, 0.75, std::to_string(lastZombieArrivalTime), 0.04, WHITE);

    // The lessons show only the iron.
    for (Node* node : std::initializer_list<Node*>{goldCoinIcon, goldCountLabel, bottomStrip, timerIcon, timerLabel}) {
        node->setVisible(!isGuided);
    }
}

}  // namespace qdr

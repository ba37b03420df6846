/*
 * Shows a dimmed battlefield with a tip, a walking zombie and a loading label, then lets the
 * player go on to the battle. The constructor stacks the parts in drawing order and starts two
 * independent timelines, one that slides the tip panel in and one that reveals START. The tip
 * depends on the level saved in the settings. Pressing START replaces this scene with the battle.
 */
#include "screens/LoadingLayer.h"

#include <array>

#include "app/Common.h"
#include "app/Field.h"
#include "app/Settings.h"
#include "app/Widgets.h"
#include "battle/GamePlayLayer.h"

namespace qdr {
namespace {

// The tip panel needs two of these seconds to arrive, one of delay and one of movement.
constexpr float SECONDS_BEFORE_START = 3;

constexpr std::array TIPS{
    "Protect your miners by placing soldiers behind them",
    "Making miners helps you harvest gems faster",
    "You can buy boosts from the power ups section on map screen",
    "You can always play previous levels to earn gold",
    "Soldiers are effective on land units but cannot attack air units",
    "Place soldiers behind hero to help your army",
    "Bomb zombies explode on contact. Kill them fast.",
    "Unlike other human units, Heroes can be moved on the map",
    "Protect your ranged units with heroes",
    "Mortar rangers have high damage, but low health.",
    "Place mortar rangers behind stronger units",
    "Move your hero around to fight and to absorb damage",
    "Tap on boost icon and then tap on any human unit to boost him up",
    "Black commando has very high damage. Use him for stronger units",
    "Try to save each red mine. You get gold for it on game over.",
};

// For each level, the two tips that it chooses between, counted from 1.
constexpr std::array<std::array<int, 2>, LAST_LEVEL> TIPS_BY_LEVEL{{
    {1, 2},
    {4, 5},
    {7, 8},
    {10, 11},
    {13, 14},
    {2, 3},
    {5, 6},
    {8, 9},
    {11, 12},
    {14, 15},
    {3, 4},
    {6, 7},
    {9, 10},
    {12, 13},
    {15, 13},
}};

// The tips are numbered on through the levels, three to a level, and the level picks one of its first two.
const char* chooseTip(int level) {
    // Level 6 starts at 16. Drawing 17 gives n - first = 1, hence the second entry of {2, 3},
    // which is tip 3, at TIPS[2].
    const int first = 3 * level - 2;
    // The draw must stay below 3 * level, since n - first indexes a pair.
    const int n = static_cast<int>(Common::getRandomNumber(first, 3 * level));
    logDebug("Tip No %d & level no is %d,,,%d", n, level, settings().getInteger(key::SELECTED_THEME, 1));
    // Checked before the tables are indexed: level 0 would read TIPS_BY_LEVEL[-1]. Such a level
    // gets an empty tip.
    if (level < 1 || level > LAST_LEVEL) return "";
    return TIPS[TIPS_BY_LEVEL[level - 1][n - first] - 1];
}

// The text of this screen is sized by its width, so that a tip breaks in the same place on every screen.
void addText(Node& parent, const char* text, double sizeOverWidth, Color color, Vec2 position, Size box) {
    parent.addChild(Common::makeLabel(text, FONT, sizeOverWidth * screenWidth(), position, color))
        ->setTextBox(box, HAlign::Center, VAlign::Center);
}

}  // namespace

Ref<Scene> LoadingLayer::createScene() {
    return Scene::create(create());
}

LoadingLayer::LoadingLayer() {
    addChild(field::makeBackground());
    addChild(field::makeGridPicture());
    // Dims the field and the grid added before it, but not the parts added after.
    addChild(LayerColor::create(BLACK.withAlpha(150)));
    addStartButton();
    showTipMsg();
    showZombieOnLoadingScreen();
    showLabelOnLoadingScene();
}

void LoadingLayer::addStartButton() {
    const auto startButton = makeTextButton(GREEN_BUTTON, "START", loadGamePlayScene);
    addToNewMenu(*this, startButton, screenPoint(0.55, 0.46));
    startButton->setVisible(false);
    const auto showStartBtn = [=] { startButton->setVisible(true); };
    runAction(after(SECONDS_BEFORE_START, showStartBtn));
}

void LoadingLayer::showTipMsg() {
    const Size size{screenWidth(), 0.25 * screenHeight()};
    // Starts with its centre half its own height below the screen, so that its top edge lies on
    // the screen's lower edge. It comes to rest centred at 0.22 of the screen height and, being
    // 0.25 tall, spans 0.095 to 0.345.
    Node* tipPanel = addChildAt(LayerColor::create(BLACK.withAlpha(100), size), {size.width / 2, -size.height / 2});
    // Makes the position mean the panel's centre, which both ends of the slide count on.
    tipPanel->setIgnoresAnchorForPosition(false);
    tipPanel->runAction(sequence(delay(1), easeInOut(moveTo(1, screenPoint(0.5, 0.22)), 3)));

    const char* tip = chooseTip(settings().getInteger(key::SELECTED_LEVEL));
    // The two boxes stand side by side: the tip spans 0.17 to 0.99 of the width, its heading 0.04
    // to 0.16.
    addText(*tipPanel, tip, 0.03, WHITE, tipPanel->pointAt(0.58, 0.5), {0.82 * size.width, size.height});
    addText(*tipPanel, "TIP :", 0.05, {255, 198, 0}, tipPanel->pointAt(0.1, 0.5), {0.12 * size.width, size.height});
}

void LoadingLayer::showZombieOnLoadingScreen() {
    addChild(Common::getSkeletonAnimationObject("zombie_screw_driver.json", "zombie_screw_driver.atlas", "walk", 0.5,
                                                screenPoint(0.45, 0.6), {80, 30}, true))
        ->scaleToHeight(0.025 * screenHeight());
}

void LoadingLayer::showLabelOnLoadingScene() {
    addText(*this, " Loading...", 0.04, {255, 156, 0}, screenPoint(0.6, 0.65),
            {0.2 * screenWidth(), 0.09 * screenHeight()});
}

void LoadingLayer::loadGamePlayScene(MenuItemImage&) {
    director().replaceScene(_GamePlayLayer::createScene());
}

}  // namespace qdr

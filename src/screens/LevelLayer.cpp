/*
 * Draws the map with a button for each level, and the panels that lead to the hero, shop, reward
 * and title screens. The unlocked level of the selected theme decides how each level button looks
 * and whether it starts a battle. Common::hasComeFromSplash and the stored news of a new level
 * choose which buttons fade in. Once the map is built, timers look for rewards to announce, so the
 * top panel with its glow has to exist before they fire.
 */
#include "screens/LevelLayer.h"

#include <array>

#include "app/Common.h"
#include "app/Effects.h"
#include "app/Settings.h"
#include "app/Widgets.h"
#include "screens/AchievementsLayer.h"
#include "screens/EngageHeroLayer.h"
#include "screens/HomeLayer.h"
#include "screens/LoadingLayer.h"
#include "screens/SpecialPowerShopLayer.h"

namespace qdr {
namespace {

// In the backdrop's pixels. The road on "map_bg.jpg" is painted through these points.
constexpr std::array<Vec2, LAST_LEVEL> LEVEL_POSITIONS{{
    {1291.75, 351.83},
    {1134.41, 435.65},
    {963.00, 370.19},
    {786.09, 348.98},
    {578.40, 317.49},
    {412.70, 310.43},
    {423.91, 416.34},
    {390.08, 531.50},
    {550.27, 520.07},
    {690.70, 475.89},
    {842.34, 455.47},
    {974.41, 494.82},
    {932.22, 562.38},
    {1066.95, 615.17},
    {1188.46, 605.25},
}};

struct LevelLook {
    const char* image;
    // As a share of the map's.
    double height;
    // Goes through fontSize before it is used.
    double textSize;
    Color textColor;
};

// The current level is drawn larger than the rest, at 10 percent of the map's height instead of 6.
constexpr LevelLook WON_LEVEL{"level_normal.png", 0.06, 40, WHITE};
constexpr LevelLook CURRENT_LEVEL{"level_current.png", 0.1, 25, WHITE};
constexpr LevelLook LOCKED_LEVEL{"level_locked.png", 0.06, 40, BLACK};

constexpr int CURRENT_LEVEL_Z = 125;
// How long a level's button takes to fade in, and so how long the next one waits.
constexpr float fadeInStep = 0.1f;

void playKaboomAnimation(Node& button) {
    // The scale brings the effect to a tenth of the screen's height, whatever the size of the
    // button.
    addKaboom(button, button.pointAt(0.5, 0.5), 0.1 * screenHeight() / KABOOM_HEIGHT, 0.5);
}

void fadeInLevelBtn(Node& button, float wait) {
    button.setOpacity(0);
    // The explosion starts just as the button begins to appear. The capture refers to the node
    // itself, which runs the action, so it does not depend on this function's parameter.
    button.runAction(sequence(delay(wait), call([&button] { playKaboomAnimation(button); }), fadeIn(fadeInStep)));
}

// Whether the last battle opened a new level. Only the first to ask hears of it.
bool takeNewsOfNewLevel() {
    if (settings().getInteger(key::SHOW_PATH_PROGRESS) != 1) return false;
    // Cleared and flushed before the answer is given, so that the effect does not play again on
    // the next visit.
    settings().setInteger(key::SHOW_PATH_PROGRESS, 0);
    settings().flush();
    return true;
}

// Heights as shares of the screen's: where a button waits out of sight, and where it comes to rest.
struct Edge {
    double start;
    double rest;
    // The sign that turns a hop towards the middle of the screen: 1 is up from the bottom, -1 is
    // down from the top.
    double inwards;
};

// The hops lead from -0.14 to 0.16, 0.11 and 0.16, and the last move settles at 0.14.
constexpr Edge BOTTOM{-0.14, 0.14, 1};
// Mirrored, the hops lead from 1.14 to 0.84, 0.89 and 0.84, and the last move settles at 0.9.
constexpr Edge TOP{1.14, 0.9, -1};

// The buttons bounce in one after another, each in its turn.
Node* addBouncingButton(Menu& menu, const char* image, MenuItemImage::Callback onClick, const Edge& edge, double x,
                        int turn) {
    constexpr float SECONDS_PER_TURN = 0.08f;
    constexpr float STEP = 0.02f;
    const auto hop = [&](double height) { return moveBy(STEP, screenPoint(0, edge.inwards * height)); };
    Node* button = menu.addChildAt(makeImageButton(image, std::move(onClick)), screenPoint(x, edge.start));
    // A button in turn 4 waits 4 * 0.08 = 0.32 seconds. The turns run on from the bottom panel to
    // the top one, where the back button shares turn 4 with the sound button.
    button->runAction(sequence(delay(turn * SECONDS_PER_TURN), hop(0.3), hop(-0.05), hop(0.05),
                               moveTo(STEP, screenPoint(x, edge.rest))));
    return button;
}

void loadHeroRoom(MenuItemImage&) {
    director().replaceScene(_EngageHeroLayer::createScene());
}

void loadSpecialPowers(MenuItemImage&) {
    director().replaceScene(_SpecialPowerShopLayer::createScene());
}

void openAchievementLayer(MenuItemImage&) {
    director().replaceScene(_AchievementsLayer::createScene());
}

bool isSoundSwitchedOn() {
    return settings().getInteger(key::SOUND_ON) == 1;
}

const char* soundSwitchImage() {
    return isSoundSwitchedOn() ? "sound_button.png" : "mute_button.png";
}

void clickOnSound(MenuItemImage& sender) {
    Common::isSoundOn = isSoundSwitchedOn() ? 0 : 1;
    // Stored before the picture is chosen, because soundSwitchImage reads the settings and not
    // Common::isSoundOn.
    settings().setInteger(key::SOUND_ON, Common::isSoundOn);
    settings().flush();
    sender.setImages(soundSwitchImage(), soundSwitchImage());
    if (Common::isSoundOn) return Common::playBackGroundSound("game_loose.mp3", true);
    Common::stopBackGroundMusic();
}

Ref<Sprite> makeAchievementGlow() {
    auto glow = Sprite::create("star_glow.png");
    // Stays hidden until checkAchievementsAvailable finds something to collect.
    glow->setVisible(false);
    glow->setScale(2);
    // Half a turn in 3 seconds, so a full one takes 6.
    glow->runAction(repeatForever(rotateBy(3, 180)));
    pulse(*glow);
    return glow;
}

}  // namespace

Ref<Scene> _LevelLayer::createScene() {
    return Scene::create(create());
}

// The theme is read before the map is drawn, because unlockedLevel looks up the progress of that
// theme.
_LevelLayer::_LevelLayer() : Creatable(BLACK), selectedTheme(settings().getInteger(key::SELECTED_THEME, 1)) {
    drawThemeScrollView(*addBackdrop(*this));
    addTopPanel();
    addBottomPanel();

    schedule(&_LevelLayer::checkNotification, 1);
    // Marks the goals that were met since the last visit. It has to come before the check below,
    // which looks for reached achievements and makes the glow visible.
    updateAchievementsStatus();
    scheduleOnce(&_LevelLayer::checkAchievementsAvailable, 1);
}

void _LevelLayer::onKeyReleased(int keyCode) {
    if (keyCode == BACK_KEY) backToHomeScene();
}

void _LevelLayer::drawThemeScrollView(Node& backdrop) {
    const Size mapSize = backdrop.getContentSize();
    ScrollView* mapScrollView = backdrop.addChild(ScrollView::create(mapSize));
    // The container is exactly as large as the map, so there is nothing to scroll.
    mapScrollView->setTouchEnabled(false);
    Node* map = mapScrollView->getInnerContainer();
    map->addChildAt(Sprite::create("theme1_images/map_bg.jpg"), map->pointAt(0.5, 0.5))->scaleToSize(mapSize);

    // Asked once, before the loop, because asking clears the news.
    const bool isShowPathProgress = takeNewsOfNewLevel();
    Menu* levelMenu = map->addChild(Menu::create());
    for (int level = 1; level <= LAST_LEVEL; ++level) {
        Node* button = levelMenu->addChildAt(makeLevelButton(level, mapSize.height), LEVEL_POSITIONS[level - 1]);
        // After the title screen the buttons follow one another, so level 3 waits 0.2 seconds.
        // This case comes first, and the news of a new level is then used up without an effect of
        // its own. Otherwise only the newly opened level fades in, and without news the buttons
        // are simply there.
        if (Common::hasComeFromSplash) {
            fadeInLevelBtn(*button, (level - 1) * fadeInStep);
        } else if (isShowPathProgress && level == unlockedLevel()) {
            fadeInLevelBtn(*button, 0);
        }
    }
}

Ref<CustomMenuItemImage> _LevelLayer::makeLevelButton(int level, double mapHeight) {
    const int current = unlockedLevel();
    // With level 4 unlocked, 1 to 3 look won, 4 is the current one and 5 onwards are locked.
    const LevelLook& look = level == current ? CURRENT_LEVEL : level < current ? WON_LEVEL : LOCKED_LEVEL;
    auto button = makeImageButton(look.image, [=, this](MenuItemImage&) { levelBtnClicked(level); });
    button->scaleToHeight(look.height * mapHeight);
    button->addLabel(std::to_string(level), FONT, fontSize(look.textSize), look.textColor);
    if (level == current) {
        button->addChildAt(Sprite::create("start_level_image.png"), button->pointAt(0.5, 1.7));
        // Lifts the pulsing button and the sign above it over the neighbouring levels.
        button->setZOrder(CURRENT_LEVEL_Z);
        pulse(*button);
    }
    return button;
}

void _LevelLayer::levelBtnClicked(int level) const {
    playClick();
    // A locked level makes the click sound but does nothing else.
    if (level > unlockedLevel()) return;
    settings().setInteger(key::SELECTED_LEVEL, level);
    settings().setInteger(key::SELECTED_THEME, selectedTheme);
    settings().flush();
    // Keeps the map from fading in every level on the return from battle, which leaves room for
    // the effect on a newly opened one.
    Common::hasComeFromSplash = false;
    director().replaceScene(LoadingLayer::createScene());
}

int _LevelLayer::unlockedLevel() const {
    return settings().getInteger(key::unlockedLevel(selectedTheme));
}

void _LevelLayer::addBottomPanel() {
    Menu& menu = *addChild(Menu::create(), MAP_PANEL_Z);
    addBouncingButton(
        menu, "map_fb_button.png", [](auto&) { Common::openFacebookLink(); }, BOTTOM, 0.07, 0);
    addBouncingButton(
        menu, "map_gplus_button.png", [](auto&) { Common::openGooglePlayLink(); }, BOTTOM, 0.17, 1);

    constexpr double SCALE = 0.8;
    Node* heroes = addBouncingButton(menu, "map_hero_button.png", loadHeroRoom, BOTTOM, 0.4, 2);
    heroes->setScale(SCALE);
    // The bounding box already includes the scale, so setScale has to come first. The hops are
    // vertical, so x is final even before the button has moved. On a screen 1000 wide, with a
    // scaled button of 150, the shop lands at (400 + 165) / 1000 = 0.565.
    const double shopX = (heroes->getPosition().x + 1.1 * heroes->getBoundingBox().width) / screenWidth();
    addBouncingButton(menu, "map_power_ups_button.png", loadSpecialPowers, BOTTOM, shopX, 3)->setScale(SCALE);
    addBouncingButton(menu, soundSwitchImage(), clickOnSound, BOTTOM, 0.92, 4)->setScale(SCALE);
}

void _LevelLayer::addTopPanel() {
    const auto goBack = [](MenuItemImage&) {
        playClick();
        backToHomeScene();
    };
    // In a menu of its own below the story's shade, unlike the reward and gold buttons, which lie
    // above it.
    addBouncingButton(*addChild(Menu::create(), MAP_PANEL_Z), "map_back_button.png", goBack, TOP, 0.1, 4);

    Menu& menu = *addChild(Menu::create(), MAP_TOP_PANEL_Z);
    Node* rewards = addBouncingButton(menu, "map_reward_button.png", openAchievementLayer, TOP, 0.75, 5);
    // A child of the rewards button, so it bounces in together with it.
    achievementGlow = rewards->addChildAt(makeAchievementGlow(), rewards->pointAt(0.01, 0.7));
    addBouncingButton(
        menu, "map_earned_gold_button.png", [this](auto&) { earnGold(); }, TOP, 0.9, 6);
}

void _LevelLayer::earnGold() {
    // The rating comes first, then a survey if one is ready, and a video ad when neither applies.
    if (settings().getBool(key::RATE_US_OFFERED)) {
        makeRateUsPopUp();
    } else if (Common::isSurveyReady(Common::getUnomerBigSurveyStatus(SURVEY_ID))) {
        Common::showUnomerBigSurvey(SURVEY_ID);
    } else {
        Common::showVideoAdOnDemand();
    }
}

void _LevelLayer::backToHomeScene() {
    // The title screen then puts its buttons in place without the intro.
    Common::hasComeFromSplash = false;
    director().replaceScene(_HomeLayer::createScene());
}

}  // namespace qdr

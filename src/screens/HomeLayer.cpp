/*
 * Shows the title screen with its play and social buttons, a quit popup and a gift popup after an
 * update. Common::hasComeFromSplash decides whether the buttons make an entrance or stand in place
 * at once. The back key opens and closes the quit popup, but does nothing while the gift popup
 * waits. The play button sets the flag again before it opens the map, which then fades in its
 * levels.
 */
#include "screens/HomeLayer.h"

#include "app/Common.h"
#include "app/Settings.h"
#include "app/TouchDisableLayer.h"
#include "app/Widgets.h"
#include "screens/LevelLayer.h"
#include "screens/SnowLayer.h"

namespace qdr {
namespace {

constexpr float INTRO_DELAY = 0.1f;
constexpr int UPDATE_REWARD = 1000;

// The gift popup lies above the quit popup, and both cover the menu.
enum ZOrder { MENU_Z = 4, QUIT_POPUP_Z = 5, UPDATE_POPUP_Z = 125 };

MenuItemImage* addButton(Menu& menu, const char* image, void (*onClick)()) {
    MenuItemImage* button = menu.addChild(makeImageButton(image, [=](MenuItemImage&) { onClick(); }));
    button->scaleToHeight(0.12 * screenHeight());
    return button;
}

// During the intro the button drops in from above the screen and bounces.
void hangFromTop(Node& button, double x, float lag) {
    // Half the button's height is added, so a button anchored at its centre rests with its lower
    // edge at 85 percent of the screen's height.
    const Vec2 rest{x, 0.85 * screenHeight() + button.getBoundingBox().height / 2};
    if (!Common::hasComeFromSplash) return button.setPosition(rest);

    constexpr float STEP = 0.04f;
    button.setPosition(rest + screenPoint(0, 0.15));
    // Measured from the rest position, the button starts at +0.15, falls to -0.03, rises to +0.02
    // and returns to 0. The closing moveTo removes any rounding left by the relative moves.
    button.runAction(sequence(delay(INTRO_DELAY + lag), moveBy(STEP, screenPoint(0, -0.18)),
                              moveBy(STEP, screenPoint(0, 0.05)), moveBy(STEP, screenPoint(0, -0.02)),
                              moveTo(STEP, rest)));
}

}  // namespace

Ref<Scene> _HomeLayer::createScene() {
    return Scene::create(create());
}

_HomeLayer::_HomeLayer() : Creatable(WHITE) {
    Common::playBackGroundSound("gamelaunch.mp3", true);
    createComponents();
    // True until the gift is accepted, which stores the current version. A player who leaves
    // without accepting sees the popup again.
    if (settings().getInteger(key::VERSION) < SETTINGS_VERSION) showUpdatePopUp();
    addChild(_SnowLayer::create());
    Common::fetchUnomerBigSurvey(SURVEY_ID);
    director().assets().preloadImages({"screen_bg.jpg", "map_bg.jpg"});
}

void _HomeLayer::onKeyReleased(int keyCode) {
    // The gift popup can be left only through its own button, so the back key is ignored while its
    // pointer is set.
    if (keyCode != BACK_KEY || updatePopupLayer) return;
    if (Common::isQuitPopupOpen) return closeQuitPopup();
    makeAndShowQuitPopup();
}

void _HomeLayer::createComponents() {
    Sprite* background = addBackdrop(*this, "home_bg.jpg");

    Menu* homeMenu = addChild(Menu::create(), MENU_Z);
    addSocialButtons(*homeMenu);
    addPlayButton(*homeMenu);
    homeMenu->setEnabled(false);
    const auto enableTouchOnMenuAfterInitialAnimations = [=] { homeMenu->setEnabled(true); };
    // Taps count from 0.1 seconds on. During the intro the play button is then only beginning to
    // fade in, and can already be used.
    runAction(after(INTRO_DELAY, enableTouchOnMenuAfterInitialAnimations));

    Common::showSurveyAvailableButton(Common::showSurvey, *background, SURVEY_ID, background->pointAt(0.25, 0), true);
}

void _HomeLayer::addSocialButtons(Menu& menu) {
    Node* facebook = addButton(menu, "map_fb_button.png", Common::openFacebookLink);
    Node* googlePlus = addButton(menu, "map_gplus_button.png", Common::openGooglePlayLink);
    const double x = 0.82 * screenWidth();
    // Half of both widths together is the distance between the centres of two buttons that touch:
    // widths of 50 and 70 give 60.
    hangFromTop(*facebook, x + (googlePlus->getContentSize().width + facebook->getContentSize().width) / 2, 0);
    // Starts 0.02 seconds after its neighbour, so the two do not drop as one.
    hangFromTop(*googlePlus, x, 0.02);
}

void _HomeLayer::addPlayButton(Menu& menu) {
    Node* play = addButton(menu, "play_btn_home.png", openLevelScene);
    play->setPosition(screenPoint(0.43, 0.58));
    const auto runBezierAnimation = [=] { Common::buttonBezierAnimation(1, *play); };
    if (!Common::hasComeFromSplash) return runBezierAnimation();

    play->setOpacity(0);
    // The movement waits until the fade of one second is over. Without the intro it starts at
    // once.
    play->runAction(sequence(delay(INTRO_DELAY), fadeIn(1), call(runBezierAnimation)));
}

void _HomeLayer::openLevelScene() {
    playClick();
    Common::hasComeFromSplash = true;
    director().replaceScene(_LevelLayer::createScene());
}

void _HomeLayer::makeAndShowQuitPopup() {
    // The flag is shared through Common and outlives this layer, so each way of closing the popup
    // has to clear it.
    Common::isQuitPopupOpen = true;
    quitPopupLayer = addChild(LayerColor::create(BLACK.withAlpha(150)), QUIT_POPUP_Z);
    Sprite* panel =
        addDialog(*quitPopupLayer, "Really Quit ?", "Do come back later to collect your daily free reward !");

    const auto stay = [this](MenuItemImage&) {
        playClick();
        closeQuitPopup();
    };
    const auto quit = [](MenuItemImage&) { closeApplication(); };
    Menu* menu = panel->addChild(Menu::create());
    menu->addChildAt(makeTextButton(BLUE_BUTTON, "YES", quit, 45), panel->pointAt(0.675, 0.16));
    menu->addChildAt(makeTextButton(GREEN_BUTTON, "NO", stay, 45), panel->pointAt(0.325, 0.16));
}

void _HomeLayer::closeQuitPopup() {
    Common::isQuitPopupOpen = false;
    // The flag can be left over from an earlier visit, since the play button works through the popup.
    if (quitPopupLayer) std::exchange(quitPopupLayer, nullptr)->removeFromParent();
}

void _HomeLayer::closeApplication() {
    playClick();
    Common::isQuitPopupOpen = false;
    director().end();
}

void _HomeLayer::showUpdatePopUp() {
    // A set pointer is also what blocks the back key.
    updatePopupLayer = addChild(TouchDisableLayer::create(180), UPDATE_POPUP_Z);
    Sprite* panel = updatePopupLayer->addChildAt(Sprite::create("update_pop_up.jpg"), screenPoint(0.5, 0.5));
    panel->scaleToHeight(0.7 * screenHeight());
    addToNewMenu(*panel, makeImageButton("thanks_button.png", [this](MenuItemImage&) { clickOnUpdatePopUp(); }),
                 panel->pointAt(0.5, 0.15));
}

void _HomeLayer::clickOnUpdatePopUp() {
    {
        // The version and the gold are written under one group, which ends before the flush.
        // Storing the version is what keeps the gift from being offered twice.
        const auto gift = settings().group();
        settings().setInteger(key::VERSION, SETTINGS_VERSION);
        addGold(UPDATE_REWARD);
    }
    settings().flush();
    // Clearing the pointer lets the back key work again.
    std::exchange(updatePopupLayer, nullptr)->removeFromParent();
}

}  // namespace qdr

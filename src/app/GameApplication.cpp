/*
 * Starts the game and carries it through trips to the background. A launch opens the window, fits
 * the design size to it, fills in the default settings and only then chooses the first scene. The
 * tutorial flag decides both which pictures are decoded early and which scene opens, so the two
 * must agree. The settings carry everything from one launch to the next; the helpers keep no state
 * of their own.
 */
#include "app/GameApplication.h"

#include "app/Catalogue.h"
#include "app/Common.h"
#include "app/Settings.h"
#include "battle/GamePlayLayer.h"
#include "screens/HomeLayer.h"

namespace qdr {
namespace {

// The ratio is a float and the limits are doubles, which puts an exact 16:10 screen among the wide ones.
Size designSizeFor(Size frame) {
    // For example, 1024x768 gives 1.33 and keeps its size, 1500x1000 gives 1.5 and gets 960x640,
    // and 1920x1080 gives 1.78 and gets 1136x640.
    const double ratio = frame.width / frame.height;
    if (ratio < 1.4) return {1024, 768};
    if (ratio <= 1.6) return {960, 640};
    return {1136, 640};
}

// The default of true matters on a first launch: `preloadFirstScene` asks before the defaults are
// written, and must get the same answer as the choice of scene afterwards.
bool hasLessonsLeft() {
    return settings().getBool(key::TUTORIAL_ON, true);
}

// Its large pictures are decoded while the window opens.
void preloadFirstScene() {
    if (!hasLessonsLeft()) return director().assets().preloadImages({"home_bg.jpg"});
    director().assets().preloadImages({"game_screen.jpg", "gameplay_extra.jpg", "game_grid.jpg"});
}

// Needs an open window, because the design size is derived from the window's frame.
void setUpScreen() {
    const Size frame = director().platform().window.frameSize();
    const Size design = designSizeFor(frame);
    director().setDesignSize(design);
    director().setFrameInterval(1.f / 60);
    logDebug("DEBUG::SIZE WIDTH ::%f,,,,HEIGHT :: %f", design.width, design.height);
    logDebug("DEBUG:: SIZE OF DIRECTOR :: %f,%f", screenWidth(), screenHeight());
    logDebug("DEBUG:: SIZE OF DIRECTOR COMMON:: %f,%f", screenWidth(), screenHeight());
    logDebug("DEBUG:: SIZE OF DIRECTOR WINDOW COMMON:: %f,%f", frame.width, frame.height);
}

}  // namespace

GraphicsAttributes GameApplication::graphicsAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

// The search paths come first because the preloaded pictures are named without their folder. If
// the window cannot be opened, this returns false before any setting is written.
bool GameApplication::onLaunch() {
    director().assets().setSearchPaths({"audio", "fonts", "skeletons", "theme1_images", "theme_1"});
    preloadFirstScene();
    if (!director().platform().window.isOpen() && !director().openWindow("QDR 2")) return false;
    setUpScreen();

    {
        // One commit: a first launch that is cut short leaves nothing behind, and no reward comes in half way.
        const auto defaults = settings().group();
        // Both steps test the same flag, and `createThemeWiseUserDefaults` sets it. This one must
        // therefore run first, or a new installation would never get its general defaults.
        if (settings().getInteger(key::DEFAULTS_WRITTEN) == 0) {
            createUserDefaultValues();
            settings().setInteger(key::VERSION, SETTINGS_VERSION);
        }
        // Called on every launch, since it also has a value to renew each time.
        createThemeWiseUserDefaults();
    }
    // Read after the defaults are in place, so a first launch finds the 1 that was just stored.
    Common::isSoundOn = settings().getInteger(key::SOUND_ON);
    startFlurrySession();

    director().replaceScene(hasLessonsLeft() ? _GamePlayLayer::createScene() : _HomeLayer::createScene());
    return true;
}

// Outside a battle `running` gives null and there is nothing to pause. In a battle the resume
// popup is put up before the animation stops, and `onForeground` leaves it there for the player to
// answer.
void GameApplication::onBackground() {
    Common::flurryEndSession();
    if (_GamePlayLayer* battle = _GamePlayLayer::running()) battle->showResumePopUP();
    director().stopAnimation();
}

void GameApplication::onForeground() {
    startFlurrySession();
    director().startAnimation();
}

// Overwrites whatever is stored, gold excepted, so it may run only while the defaults flag is
// unset. Running it later would wipe the player's progress.
void GameApplication::createUserDefaultValues() {
    SettingsStore& store = settings();
    store.setInteger(key::SOUND_ON, 1);
    // The Java side may have paid a reward before the first launch.
    if (!store.get(key::GOLD)) store.setInteger(key::GOLD, 0);
    for (const char* name : {key::POWER_UP_COUNT, key::CURRENT_TIP}) store.setInteger(name, 0);
    store.setInteger(key::SELECTED_THEME, 1);
    // Together with `TUTORIAL_ON` below, this makes a new player start in the guided battle -2.
    store.setInteger(key::SELECTED_LEVEL, FIRST_GUIDED_LEVEL);
    for (const char* name : {key::ACHIEVEMENTS_SEEN, key::FIRST_GIFT_COLLECTED, key::FIRST_GIFT_USED}) {
        store.setBool(name, false);
    }

    // The engaged hero has to be one the player owns, so this must match the single hero that is
    // unlocked below.
    store.setInteger(key::ENGAGED_HERO, HERO_SWORD);
    // Both attack upgrades start locked, yet already at level 1.
    for (const int upgrade : {key::EARTHQUAKE_UPGRADE, key::SECOND_ATTACK_UPGRADE}) {
        store.setInteger(key::upgradeLevel(upgrade), 1);
        store.setInteger(key::unlocked(upgrade), 0);
    }
    for (const HeroInfo& hero : HEROES) store.setInteger(key::unlocked(hero.type), hero.type == HERO_SWORD ? 1 : 0);

    store.setBool(key::RATE_US_OFFERED, true);
    for (const int level : RATE_US_LEVELS) store.setBool(key::rateUsShownOnLevel(level), false);
    store.setBool(key::TUTORIAL_ON, true);
    store.setDouble(key::LAST_REWARD_TIME, 0);
    store.setBool(key::NEW_HERO_UNSEEN, true);

    for (const PowerUp& power : POWER_UPS) store.setInteger(key::powerCount(power.type), 0);
    // Achievements are numbered from 1, so the last one, 15, is included.
    for (int number = 1; number <= ACHIEVEMENT_COUNT; ++number) store.setInteger(key::achievement(number), 0);
    for (const char* counter : {key::ZOMBIES_KILLED, key::LEVELS_CLEARED, key::HEROES_BOUGHT, key::GOLD_COLLECTED}) {
        store.setInteger(counter, 0);
    }
    store.flush();
}

// Sets the number of unlocked themes back to 1 on every launch; everything after the check is
// written once per installation.
void GameApplication::createThemeWiseUserDefaults() {
    SettingsStore& store = settings();
    store.setInteger(key::UNLOCKED_THEMES, 1);
    if (store.getInteger(key::DEFAULTS_WRITTEN) != 0) return;

    store.setBool(key::OTHER_APP_POPUP, true);
    store.setBool(key::OTHER_APP_REWARD_DUE, true);
    store.setBool(key::OTHER_APP_REQUESTED, false);
    store.setInteger(key::unlockedLevel(1), 1);
    // The value 1 is what `unlockedTypes` looks for when it fills the card bar, so a new player
    // has two cards outside the guided battles.
    for (const UnitCard& card : UNIT_CARDS) {
        store.setInteger(key::unlocked(card.type), card.type == HUMAN_GEM_MINER || card.type == HUMAN_SOLDIER ? 1 : 0);
    }
    // Last of all, so that a first launch that is cut short starts over.
    store.setInteger(key::DEFAULTS_WRITTEN, 1);
}

void GameApplication::startFlurrySession() {
    Common::flurryStartSession();
}

}  // namespace qdr

/*
 * Takes the selected level from settings to a running battle, and handles its restart and pause.
 * The level is read before a layer is built, and one without entries leads to the map instead. The
 * constructor then sets up the iron count and projectile list, which live outside the layer,
 * builds the field and reports the start. Pausing stops the battle's actions and timers, and
 * resuming leaves a lesson or the power hint in charge of its own hold.
 */
#include "battle/GamePlayLayer.h"

#include "app/Common.h"
#include "app/Settings.h"
#include "app/TouchDisableLayer.h"
#include "overlays/GamePauseLayer.h"
#include "overlays/TutorialLayer.h"
#include "screens/LevelLayer.h"

namespace qdr {
namespace {

int startIronFor(int level) {
    constexpr std::array<int, LAST_LEVEL> START_IRON{250, 300, 350, 400, 550, 550,  650, 700,
                                                     750, 800, 850, 900, 950, 1000, 1050};
    // Level 3 reads index 2 and starts with 350 iron; a level outside the range, such as 0, starts
    // with 250.
    return level >= 1 && level <= LAST_LEVEL ? START_IRON[level - 1] : 250;
}

}  // namespace

Ref<Scene> _GamePlayLayer::createScene() {
    const int theme = settings().getInteger(key::SELECTED_THEME, 1);
    const int level = settings().getInteger(key::SELECTED_LEVEL);
    std::vector<LevelEntry> entries = readContentFile(theme, level);
    if (!entries.empty()) return Scene::create(create(theme, level, std::move(entries)));

    // As when a lesson is quit: a level chosen on the map must not be played as one.
    settings().setBool(key::TUTORIAL_ON, false);
    return _LevelLayer::createScene();
}

_GamePlayLayer* _GamePlayLayer::running() {
    const Scene* scene = director().getRunningScene();
    return scene ? dynamic_cast<_GamePlayLayer*>(scene->getChildByTag(GAME_PLAY_LAYER_TAG)) : nullptr;
}

std::vector<LevelEntry> _GamePlayLayer::readContentFile(int theme, int level) {
    logDebug("############## DEBUG :: Current level = %d , Selected Theme = %d", level, theme);
    const std::string fileName = formatted("theme_%d/level_%d.txt", theme, level);
    std::vector<LevelEntry> entries = parseLevel(Common::fileReader(fileName), fileName);
    if (entries.empty()) {
        const std::string message = fileName + " is missing or has no line that can be played";
        logError("%s", message.c_str());
        director().showMessageBox(message, "Cannot start the level");
    }
    return entries;
}

_GamePlayLayer::_GamePlayLayer(int theme, int level, std::vector<LevelEntry> entries)
    : Creatable(WHITE),
      selectedTheme(theme),
      selectedLevel(level),
      isGuided(settings().getBool(key::TUTORIAL_ON, true)),
      levelEntries(std::move(entries)),
      lastZombieArrivalTime(levelEntries.back().second) {
    logDebug("Last Zombie Arrival Time::%d", lastZombieArrivalTime);
    setTouchMode(TouchMode::AllAtOnce);
    setTag(GAME_PLAY_LAYER_TAG);
    initializeComponents();
    addMovingLayer();
    reportBattleStart();
}

// The next battle may exist already, so this must leave the iron and the projectiles alone.
_GamePlayLayer::~_GamePlayLayer() {
    Common::stopBackGroundMusic();
}

void _GamePlayLayer::initializeComponents() {
    Common::stopBackGroundMusic();
    // Once the lessons have all been done, the stored progress goes back to the soldier lesson, so
    // a later guided battle has a lesson to begin with.
    if (settings().getInteger(key::TUTORIAL_LEVEL) == TutorialLayer::ALL_LESSONS_DONE) {
        settings().setInteger(key::TUTORIAL_LEVEL, TutorialLayer::SOLDIER_LESSON);
    }
    Common::ScoreOfProducedIronCollected = startIronFor(selectedLevel);
    director().platform().audio.preloadEffect(director().assets().fullPath("gameplay.mp3"));
    goldScoreAtStart = goldBalance();
    Common::arrayOfWeapon = std::make_unique<Common::Weapons>();
    touchDisableLayer = addChild(TouchDisableLayer::create(), TOUCH_BLOCKER_Z_ORDER);
}

void _GamePlayLayer::reportBattleStart() const {
    if (selectedLevel == FIRST_GUIDED_LEVEL) {
        Common::logFlurryEventWithParameters("DEMO_START", "demo_start", "DEMO_1_START");
    }
    const std::string levelName = formatted("THEME%d_LEVEL_%d", selectedTheme, selectedLevel);
    Common::logFlurryEventWithParameters("LEVEL_POPULARITY", levelName, "LEVEL_ANALYTICS");

    const std::string playedKey = key::levelPlayed(selectedTheme, selectedLevel);
    // The stored 1 keeps later starts and restarts of this level in this theme from sending these
    // two events again.
    if (settings().getInteger(playedKey) == 0) {
        Common::logFlurryEventWithParameters("LEVEL_STARTED", "LEVEL_STARTED",
                                             formatted("LEVEL_%d_START", selectedLevel));
        Common::logFlurryEventWithParameters("ACTUAL_LEVEL_PLAYED", levelName, "LEVEL_ANALYTICS");
        settings().setInteger(playedKey, 1);
    }
    settings().flush();

    if (selectedLevel > 0) {
        Common::uploadApplicationHeartBeatCount();
        Common::fetchUnomerBigSurvey(SURVEY_ID);
    }
}

void _GamePlayLayer::reportForLevel(const char* eventName, const char* eventGroup) const {
    Common::logFlurryEventWithParameters(eventName, formatted("LEVEL_%d", selectedLevel), eventGroup);
}

void _GamePlayLayer::resetGame() {
    // The old projectiles must go before createScene runs, because the new battle's constructor
    // puts its own list in the same static. In the other order the new battle would lose its list.
    Common::safeRelease(Common::arrayOfWeapon);
    director().replaceScene(createScene());
}

void _GamePlayLayer::onKeyReleased(int keyCode) {
    if (keyCode != BACK_KEY) return;
    logDebug("DEBUG:: GAME PLAY BACK CLICK");
    // While the popup is up, the back key closes it instead of opening another.
    if (gamePauseLayerObj) return gamePauseLayerObj->resumeGamePlay();
    showResumePopUP();
}

void _GamePlayLayer::showResumePopUP() {
    if (isGameStarted && !isDecided() && !gamePauseLayerObj) loadGamePauseLayer();
}

void _GamePlayLayer::loadGamePauseLayer() {
    Common::isSceneQuitpopUpShow = true;
    playClick();
    cancelDrag();
    Common::pauseActionAndScheduler(*this);
    // The pause silences this layer's key listener too, and the back key needs it to close the
    // popup.
    resumeKeyListener();
    // Added after the pause, so that the popup is not stopped along with the battle.
    gamePauseLayerObj = addChild(GamePauseLayer::create(*this), POPUP_Z_ORDER);
    Common::openPopupAnimation(*gamePauseLayerObj);
}

void _GamePlayLayer::resumePlay() {
    gamePauseLayerObj = nullptr;
    // A lesson or the hint may have been holding the battle still before the popup came. Each
    // returns here to restore its own state, since the general resume below would set the battle
    // going behind it.
    if (tutorialLayer) return tutorialLayer->handleGameResumeForTutorialSession();
    if (powerHintBox) return holdForPowerHint();
    Common::resumeActionAndSchedulerForNode(*this);
}

void _GamePlayLayer::holdStill() {
    // The pause stops listeners as well as movement, so they are switched back on afterwards.
    Common::pauseActionAndScheduler(*this);
    Common::resumeListenersForNode(*this);
}

}  // namespace qdr

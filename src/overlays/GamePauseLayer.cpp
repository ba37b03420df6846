/*
 * Asks what to do with a paused battle and carries it out after a short delay. Each button plays a
 * click and schedules a second method on this layer, which records the choice before it resumes,
 * resets or leaves the battle.
 */
#include "overlays/GamePauseLayer.h"

#include "app/Common.h"
#include "app/Settings.h"
#include "app/Widgets.h"
#include "battle/GamePlayLayer.h"
#include "overlays/LeaveBattle.h"

namespace qdr {
namespace {

// On level 4, "RESUME_CLICK" also gives "RESUME_CLICK_4" and "LEVEL_RESUME_CLICK_4". The three
// choices all pass through here, so this is where the flag raised by the constructor is lowered.
void recordChoice(const std::string& event) {
    Common::isSceneQuitpopUpShow = false;
    const std::string eventOnLevel = formatted("%s_%d", event.c_str(), settings().getInteger(key::SELECTED_LEVEL));
    Common::logFlurryEventWithParameters(event, eventOnLevel, "LEVEL_" + eventOnLevel);
}

}  // namespace

GamePauseLayer::GamePauseLayer(_GamePlayLayer& battle) : Creatable(BLACK.withAlpha(200)), battle(battle) {
    // Keeps touches from going through to the battle underneath.
    setTouchMode(TouchMode::Swallow);
    Common::isSceneQuitpopUpShow = true;

    Sprite* panel = addDialog(*this, "GAME PAUSED", "Do you really want to quit ?");
    Menu* menu = panel->addChild(Menu::create());
    const auto addButton = [&](const ButtonStyle& style, const char* text, double x, void (GamePauseLayer::*click)()) {
        menu->addChildAt(makeTextButton(style, text, [this, click](MenuItemImage&) { (this->*click)(); }),
                         panel->pointAt(x, 0.16));
    };
    addButton(RED_BUTTON, "QUIT", 0.81, &GamePauseLayer::clickOnExit);
    addButton(BLUE_BUTTON, "RESTART", 0.5, &GamePauseLayer::clickOnRestart);
    addButton(GREEN_BUTTON, "RESUME", 0.19, &GamePauseLayer::clickOnResume);
}

void GamePauseLayer::clickOnResume() {
    playClick();
    Common::closePopupAnimation(*this);
    // The battle stays paused for this quarter second while the closing animation runs.
    runAction(after(0.25, [this] { resumeGamePlay(); }));
}

void GamePauseLayer::clickOnRestart() {
    playClick();
    runAction(after(0.2, [this] { restartGamePlay(); }));
}

void GamePauseLayer::clickOnExit() {
    playClick();
    runAction(after(0.2, [this] { loadingLevelScene(); }));
}

void GamePauseLayer::resumeGamePlay() {
    recordChoice("RESUME_CLICK");
    battle.resumePlay();
    // The removal may destroy this layer, so no member may be used after it.
    removeFromParent();
    Common::resumeBackGroundMusic();
}

void GamePauseLayer::restartGamePlay() {
    recordChoice("RESTART_CLICK");
    battle.resetGame();
}

void GamePauseLayer::loadingLevelScene() {
    recordChoice("QUIT_CLICK");
    // This total is shared and would outlast the battle if it were not cleared.
    Common::ScoreOfProducedIronCollected = 0;
    if (battle.tutorialLayer) Common::logFlurryEventWithParameters("DEMO", "DEMO_QUIT", "DEMO_ANALYTICS");
    leaveForMap(battle);
}

}  // namespace qdr

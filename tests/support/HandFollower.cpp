/*
 * Plays the guided battles by doing what the screen asks for, one move per reaction time, until a
 * condition holds.
 */
#include "support/HandFollower.h"

#include "app/Settings.h"
#include "battle/GamePlayLayer.h"

namespace qdr {
namespace {

constexpr double REACTION_TIME = 0.5;
constexpr const char* FIRST_GIFT = "air_strike_power_icon.png";

void makeMove(GameTest& game) {
    // This comes first because no battle need be running while CONTINUE is up. Below, `running`
    // must not be null once the lesson hand is gone.
    if (game.sees("CONTINUE")) {
        const bool isWaitingForGift = game.sees(FIRST_GIFT) && !game.sees("right_tick.png");
        return game.click(game.find(isWaitingForGift ? FIRST_GIFT : "CONTINUE").box.center());
    }
    if (game.sees(LESSON_HAND)) return game.click(game.find(LESSON_HAND).at);
    const auto& gems = _GamePlayLayer::running()->arrayOfProducedIron;
    if (gems.empty()) return;
    const Vec2 gem = gems.front()->getBoundingBox().center();
    if (game.sees(SWIPE_HAND)) return game.drag({0.1 * screenWidth(), gem.y}, {0.9 * screenWidth(), gem.y});
    game.tap(gem);
}

}  // namespace

void followTheHandUntil(GameTest& game, const std::function<bool()>& isDone, double timeout) {
    // About 30 frames at 60 per second. The frame interval must not exceed the reaction time, or
    // this becomes zero and the remainder below fails.
    const int framesToReact = static_cast<int>(REACTION_TIME / director().getFrameInterval());
    int frame = 0;
    game.waitUntil(
        [&] {
            // Frames that pass within a move do not count towards the timeout. They can meet the
            // condition, so it is asked again afterwards.
            if (!isDone() && ++frame % framesToReact == 0) makeMove(game);
            return isDone();
        },
        timeout);
}

void finishGuidedBattles(GameTest& game) {
    followTheHandUntil(
        game, [&] { return !game.settings().getBool(key::TUTORIAL_ON) && game.sees("CONTINUE"); }, 600);
    // The first call stops with CONTINUE still up, and this one presses it.
    followTheHandUntil(game, [&] { return !game.sees("CONTINUE"); });
}

}  // namespace qdr

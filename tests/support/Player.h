#pragma once

#include <functional>

#include "support/Sight.h"

namespace qdr {

inline constexpr const char* LESSON_HAND = "demo_animation";
// It sweeps across the gems in a lesson, and points at a button elsewhere.
inline constexpr const char* HELP_ARROW = "help_arrow.png";

struct Habits {
    enum class Style { Sensible, Careless, Idle };

    Style style = Style::Sensible;
    double secondsATouch = 0.5;
    int miners = 6;
    // Of every 40 seconds. A gem lasts for 10.
    double secondsBlindToGems = 0;
};

inline constexpr Habits SENSIBLE{};
// Nearer to a person on a first try: slow of hand, short of miners, and missing gems.
inline constexpr Habits UNHURRIED{.secondsATouch = 1.1, .miners = 5, .secondsBlindToGems = 18};
// Soldiers only, no miners, and the hero is never moved.
inline constexpr Habits CARELESS{.style = Habits::Style::Careless};
// Does nothing in a battle.
inline constexpr Habits IDLE{.style = Habits::Style::Idle};

struct BattleResult {
    bool isWon = false;
    double seconds = 0;
    int rowMinesSpent = 0;
};

// Plays as a person does: it knows only what is on the screen, and acts only by touch. From any screen or popup it
// heads for the newest level, takes the first of each three gifts, and uses a power-up only when the game insists.
class Player {
public:
    explicit Player(Harness& game, Habits habits = SENSIBLE) : game(game), habits(habits) {}

    // Looks once and makes at most one move, which takes from half a second to a few seconds of the game's time.
    void act();
    // Throws when it takes longer than `timeout` seconds of the game's time.
    void playUntil(const std::function<bool()>& isDone, double timeout = 600);
    // Goes on to the next battle that is not a lesson, and stops when its play has begun.
    void reachBattle();
    // The same, and plays it until the coin bag or the defeat popup shows.
    BattleResult playBattle();

    // Called after each frame that the player lets pass.
    std::function<void()> onFrame;

private:
    void followLesson(const Sight& sight);
    void fight(const BattleSight& battle);
    bool noticesGems() const;
    void collect(Vec2 gem);
    void touch(Vec2 point);
    void pass(double seconds);

    Harness& game;
    Habits habits;
    double clock = 0;
    std::size_t lessonGemsTried = 0;
};

}  // namespace qdr

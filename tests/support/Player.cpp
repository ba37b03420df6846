#include "support/Player.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "support/Tactics.h"

namespace qdr {
namespace {

// Until it reaches the counter a collected gem looks like any other.
constexpr double GEM_FLIGHT_SECONDS = 0.75;
// The map brings up its popups after a second.
constexpr double MAP_READING_SECONDS = 1.2;
constexpr double ATTENTION_CYCLE_SECONDS = 40;

constexpr const char* COIN_BAG = "potli.png";
constexpr const char* NEWEST_LEVEL = "level_current.png";
constexpr const char* DEFEAT = "defeat_text.png";

constexpr std::array DIALOG_BUTTONS{"thanks_button.png", "collect_btn.png", "NOT NOW", "NO", "RESUME"};
// A popup's come first, as what lies under it is seen too.
constexpr std::array WAYS_ON{"REPLAY", "CONTINUE", "BACK", "START", COIN_BAG, "play_btn_home.png", NEWEST_LEVEL};

Vec2 onScreen(field::Cell cell) {
    return field::origin() + field::centerOf(cell);
}

// The lessons show no timer.
bool isInBattle(const Sight& sight) {
    return sight.has("timer.png") && !sight.has(COIN_BAG) && !sight.has("CONTINUE");
}

// The gifts are in the middle of the screen, and the battle's own power-ups along its top.
const SeenNode* firstPowerUp(const Sight& sight, bool isGift) {
    const auto found = std::ranges::find_if(sight.all(), [=](const SeenNode& seen) {
        return isPowerUpIcon(seen) && (seen.at.y < 0.8 * screenHeight()) == isGift;
    });
    return found == sight.all().end() ? nullptr : &*found;
}

// Null in the thick of a battle, and on a screen that has nothing to press yet.
const SeenNode* findWayOn(const Sight& sight) {
    for (auto seen = sight.all().rbegin(); seen != sight.all().rend(); ++seen) {
        if (std::ranges::count(DIALOG_BUTTONS, seen->name) > 0) return &*seen;
    }
    if (sight.has("level_cleard.png") && !sight.has("right_tick.png")) return firstPowerUp(sight, true);
    if (sight.has(HELP_ARROW)) {
        if (const SeenNode* achievements = sight.find("map_reward_button.png")) return achievements;
        if (isInBattle(sight)) return firstPowerUp(sight, false);
    }
    for (const char* name : WAYS_ON) {
        if (const SeenNode* button = sight.find(name)) return button;
    }
    return nullptr;
}

}  // namespace

void Player::act() {
    Sight sight(game);
    if (sight.has(NEWEST_LEVEL)) {
        pass(MAP_READING_SECONDS);
        sight = Sight(game);
    }
    if (const SeenNode* button = findWayOn(sight)) return touch(button->box.center());
    if (isInBattle(sight)) return fight(BattleSight(sight));
    followLesson(sight);
}

void Player::playUntil(const std::function<bool()>& isDone, double timeout) {
    for (const double end = clock + timeout; !isDone(); act()) {
        if (clock > end) throw std::runtime_error("The player played in vain. " + Sight(game).describe());
    }
}

void Player::reachBattle() {
    playUntil([this] { return isInBattle(Sight(game)); });
}

BattleResult Player::playBattle() {
    reachBattle();
    const double start = clock;
    playUntil([this] { return !isInBattle(Sight(game)); });
    const Sight end(game);
    return {!end.has(DEFEAT), clock - start, field::ROWS - BattleSight(end).rowMines};
}

void Player::followLesson(const Sight& sight) {
    if (const SeenNode* hand = sight.find(LESSON_HAND)) return touch(hand->at);
    const std::vector<Vec2> gems = BattleSight(sight).gems;
    if (gems.empty()) return pass(habits.secondsATouch);
    // Each in turn, because a lesson that holds the battle still leaves a collected gem hanging in the air.
    const Vec2 gem = gems[lessonGemsTried++ % gems.size()];
    if (!sight.has(HELP_ARROW)) return collect(gem);
    game.drag({0.1 * screenWidth(), gem.y}, {0.9 * screenWidth(), gem.y});
    pass(habits.secondsATouch);
}

void Player::fight(const BattleSight& battle) {
    if (habits.style == Habits::Style::Idle) return pass(habits.secondsATouch);

    const bool isSensible = habits.style == Habits::Style::Sensible;
    if (const auto placement =
            isSensible ? chooseSensiblePlacement(battle, habits.miners) : chooseCarelessPlacement(battle)) {
        touch(placement->card);
        touch(onScreen(placement->cell));
    } else if (const auto post = isSensible ? chooseHeroMove(battle) : std::nullopt) {
        touch(onScreen(battle.hero->cell));
        touch(onScreen(*post));
    } else if (!battle.gems.empty() && noticesGems()) {
        collect(battle.gems.front());
    } else {
        pass(habits.secondsATouch);
    }
}

bool Player::noticesGems() const {
    return std::fmod(clock, ATTENTION_CYCLE_SECONDS) < ATTENTION_CYCLE_SECONDS - habits.secondsBlindToGems;
}

void Player::collect(Vec2 gem) {
    touch(gem);
    pass(GEM_FLIGHT_SECONDS - habits.secondsATouch);
}

void Player::touch(Vec2 point) {
    game.down(point);
    pass(director().getFrameInterval());
    game.up(point);
    pass(habits.secondsATouch);
}

void Player::pass(double seconds) {
    const double interval = director().getFrameInterval();
    for (long frames = std::lround(seconds / interval); frames > 0; --frames) {
        game.step();
        clock += interval;
        if (onFrame) onFrame();
    }
}

}  // namespace qdr

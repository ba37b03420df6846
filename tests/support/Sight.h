#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "app/Field.h"
#include "app/Types.h"
#include "harness/Harness.h"

namespace qdr {

// One look at the screen.
class Sight {
public:
    explicit Sight(const Harness& game) : nodes(game.see()) {}

    // The topmost, or null.
    const SeenNode* find(std::string_view name) const;
    bool has(std::string_view name) const { return find(name) != nullptr; }
    // For a failure's message.
    std::string describe() const;
    // In drawing order.
    const std::vector<SeenNode>& all() const { return nodes; }

private:
    std::vector<SeenNode> nodes;
};

// What a player makes of a look at a battle, from names, places and texts alone.
struct BattleSight {
    struct Card {
        HumanType type;
        Vec2 at;
        bool isCoolingDown;
    };

    struct Defender {
        HumanType type;
        field::Cell cell;
    };

    struct Hero {
        HeroType type;
        field::Cell cell;
    };

    struct Enemy {
        ZombieType type;
        int row;
        // In cells from the field's left edge to the zombie's feet.
        double distance;
    };

    explicit BattleSight(const Sight& sight);

    bool isFree(field::Cell cell) const;

    int iron = 0;
    int rowMines = 0;
    std::vector<Card> cards;
    std::vector<Defender> defenders;
    std::optional<Hero> hero;
    std::optional<field::Cell> grave;
    // The nearest to the house first.
    std::vector<Enemy> enemies;
    // The oldest first, and only those that can be tapped without pressing a button.
    std::vector<Vec2> gems;

private:
    void noticeFigure(const SeenNode& figure);
};

bool isPowerUpIcon(const SeenNode& seen);

}  // namespace qdr

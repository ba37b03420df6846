#include "support/Tactics.h"

#include <algorithm>

#include "app/Catalogue.h"

namespace qdr {
namespace {

using field::Cell;
using Enemy = BattleSight::Enemy;
using Rows = std::array<int, field::ROWS>;

// A player's rules of thumb, which need not agree exactly with the game's tables.
constexpr double SECONDS_A_CELL = 7.5;
constexpr double GUN_DAMAGE_A_SECOND = 12;
constexpr int LAST_BUILDING_COLUMN = 6;
constexpr Rows MIDDLE_FIRST{2, 1, 3, 0, 4};

int toughnessOf(ZombieType type) {
    switch (type) {
        case ZOMBIE_SCREW_DRIVER:
            return 50;
        case ZOMBIE_BOMB:
            return 100;
        case ZOMBIE_DEATH:
            return 350;
        case ZOMBIE_MOTA:
            return 500;
        default:
            return 200;
    }
}

bool isThrower(const Enemy& enemy) {
    return enemy.type == ZOMBIE_MORTAR || enemy.type == ZOMBIE_JAIL;
}

bool isObstacle(HumanType type) {
    return type == HUMAN_LAND_MINE || type == HUMAN_NITRO_MINE || type == HUMAN_ROAD_BLOCK;
}

// One row as the player sizes it up, leaving the hero out.
struct Row {
    Row(const BattleSight& battle, int number) : number(number) {
        for (const Enemy& enemy : battle.enemies) {
            if (enemy.row == number) (enemy.type == ZOMBIE_HELICOPTER ? fliers : walkers).push_back(enemy);
        }
        for (const auto& [type, cell] : battle.defenders) {
            if (cell.row != number || cell.column > nearest()) continue;
            defenders.push_back(type);
            guns += type == HUMAN_SOLDIER || type == HUMAN_MORTAR_RANGER || type == HUMAN_BLACK_COMMANDO;
            if (!isObstacle(type)) front = std::max(front, cell.column);
        }
    }

    bool has(HumanType type) const { return std::ranges::count(defenders, type) > 0; }
    double nearest() const { return walkers.empty() ? field::COLUMNS : walkers.front().distance; }

    // How many more guns it would take to stop every walker short of the line.
    double shortfall() const {
        double needed = 0;
        int toughness = 0;
        for (const Enemy& enemy : walkers) {
            toughness += toughnessOf(enemy.type);
            const double seconds = isThrower(enemy) ? 10 : std::max(1.5, enemy.distance - front - 1.5) * SECONDS_A_CELL;
            needed = std::max(needed, toughness / seconds / GUN_DAMAGE_A_SECOND);
        }
        return needed - guns;
    }

    bool isInTrouble() const { return shortfall() > 0; }

    // A thrower with company lives long enough to shoot the guns down one by one.
    bool needsCover() const {
        return guns > 0 && !has(HUMAN_ROAD_BLOCK) && walkers.size() > 1 && std::ranges::any_of(walkers, isThrower) &&
               shortfall() > 1;
    }

    // A sumo is about to reach the line. Freezing him is worth its price only if a few guns fire meanwhile.
    bool needsTime() const {
        return guns > 1 && !has(HUMAN_NITRO_MINE) && isInTrouble() && walkers.front().type == ZOMBIE_MOTA &&
               nearest() < front + 3;
    }

    int number;
    std::vector<Enemy> walkers;
    std::vector<Enemy> fliers;
    // Those that no walker has passed.
    std::vector<HumanType> defenders;
    int guns = 0;
    // The column of the line's foremost unit. Obstacles stand ahead of the line.
    int front = 0;
};

// The row in most trouble first, which among quiet rows is the one with the fewest guns.
std::vector<Row> sizeUp(const BattleSight& battle) {
    std::vector<Row> rows;
    for (const int number : MIDDLE_FIRST) rows.emplace_back(battle, number);
    std::ranges::stable_sort(rows, std::greater{}, &Row::shortfall);
    return rows;
}

// The first free cell from `column` forwards that no walker has reached, or else the first one backwards.
std::optional<Cell> freeCell(const BattleSight& battle, const Row& row, int column, int last = LAST_BUILDING_COLUMN) {
    last = std::min(last, static_cast<int>(row.nearest()) - 1);
    for (int each = column; each <= last; ++each) {
        if (battle.isFree({row.number, each})) return Cell{row.number, each};
    }
    for (int each = std::min(column, last); each >= 0; --each) {
        if (battle.isFree({row.number, each})) return Cell{row.number, each};
    }
    return std::nullopt;
}

// The foremost free cell ahead of the line that is at least `lead` cells from the first walker.
std::optional<Cell> cellAhead(const BattleSight& battle, const Row& row, double lead, int last = LAST_BUILDING_COLUMN) {
    for (int column = std::min(last, static_cast<int>(row.nearest() - lead)); column > row.front; --column) {
        if (battle.isFree({row.number, column})) return Cell{row.number, column};
    }
    return std::nullopt;
}

// Goes through the player's wishes in their order. The first whose card is ready is bought, or saved up for.
class WishList {
public:
    explicit WishList(const BattleSight& battle) : battle(battle) {}

    // `spare` is the iron that must be left over.
    void wish(HumanType type, std::optional<Cell> cell, int spare = 0) {
        const auto card = std::ranges::find(battle.cards, type, &BattleSight::Card::type);
        if (isSettled || !cell || card == battle.cards.end() || card->isCoolingDown) return;
        isSettled = true;
        if (battle.iron >= HUMAN_IRON_COST(type) + spare) choice = {card->at, *cell};
    }

    // For what is too dear to wait for.
    void wishIfAffordable(HumanType type, std::optional<Cell> cell) {
        if (battle.iron >= HUMAN_IRON_COST(type)) wish(type, cell);
    }

    std::optional<Placement> choice;

private:
    const BattleSight& battle;
    bool isSettled = false;
};

void wishForMiner(WishList& list, const BattleSight& battle, const std::vector<Row>& rows) {
    for (const int column : {0, 1}) {
        for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
            const Cell cell{row->number, column};
            if (battle.isFree(cell) && row->fliers.empty() && !row->isInTrouble()) list.wish(HUMAN_GEM_MINER, cell);
        }
    }
}

// The iron to keep in hand for what cannot wait: a bomber, and once the line stands, a barrage.
int nestEggFor(const BattleSight& battle, int gunsARow) {
    const auto priceIfOwned = [&](HumanType type) {
        return std::ranges::count(battle.cards, type, &BattleSight::Card::type) > 0 ? HUMAN_IRON_COST(type) : 0;
    };
    return std::max(priceIfOwned(HUMAN_ANTI_AIRCRAFT), gunsARow >= 2 ? priceIfOwned(HUMAN_ROAD_BLOCK) : 0);
}

bool isBombNear(const Row& row, int column, double cells) {
    return std::ranges::any_of(row.walkers, [=](const Enemy& enemy) {
        return enemy.type == ZOMBIE_BOMB && enemy.distance > column && enemy.distance < column + cells;
    });
}

// The swordsman stands in the first walker's way. The others shoot from the back.
std::optional<Cell> heroPost(const BattleSight& battle, const Row& row) {
    const int column = battle.hero->type == HERO_SWORD ? static_cast<int>(row.nearest()) - 1 : 1;
    const std::optional<Cell> cell = freeCell(battle, row, std::min(column, 7), 7);
    return cell && !isBombNear(row, cell->column, 3.5) ? cell : std::nullopt;
}

}  // namespace

std::optional<Placement> chooseSensiblePlacement(const BattleSight& battle, int miners) {
    const std::vector<Row> rows = sizeUp(battle);
    const auto minersNow = std::ranges::count(battle.defenders, HUMAN_GEM_MINER, &BattleSight::Defender::type);
    WishList list(battle);

    for (const Row& row : rows) {
        if (!row.fliers.empty() && !row.has(HUMAN_ANTI_AIRCRAFT)) {
            list.wish(HUMAN_ANTI_AIRCRAFT, freeCell(battle, row, 1));
        }
    }
    for (const Row& row : rows) {
        if (row.needsCover()) list.wishIfAffordable(HUMAN_ROAD_BLOCK, cellAhead(battle, row, 2, row.front + 2));
        if (row.needsTime()) list.wish(HUMAN_NITRO_MINE, cellAhead(battle, row, 1.3));
    }
    if (minersNow < miners / 2) wishForMiner(list, battle, rows);
    for (const Row& row : rows) {
        if (!row.isInTrouble()) break;
        list.wish(HUMAN_SOLDIER, freeCell(battle, row, 2));
        list.wish(HUMAN_MORTAR_RANGER, freeCell(battle, row, 1));
        if (row.shortfall() < 0.5) continue;
        if (!row.has(HUMAN_LAND_MINE)) list.wish(HUMAN_LAND_MINE, cellAhead(battle, row, 2.2));
        list.wishIfAffordable(HUMAN_BLACK_COMMANDO, freeCell(battle, row, 2));
    }
    if (minersNow < miners) wishForMiner(list, battle, rows);

    const Row& thinnest = *std::ranges::min_element(rows, {}, &Row::guns);
    const int nestEgg = nestEggFor(battle, thinnest.guns);
    list.wish(HUMAN_SOLDIER, freeCell(battle, thinnest, 2), thinnest.guns == 0 ? 0 : nestEgg);
    list.wish(HUMAN_MORTAR_RANGER, freeCell(battle, thinnest, 1), nestEgg + 100);
    list.wish(HUMAN_BLACK_COMMANDO, freeCell(battle, thinnest, 2), nestEgg + 100);
    return list.choice;
}

std::optional<Placement> chooseCarelessPlacement(const BattleSight& battle) {
    WishList list(battle);
    for (const Row& row : sizeUp(battle)) list.wish(HUMAN_SOLDIER, freeCell(battle, row, 1));
    return list.choice;
}

std::optional<Cell> chooseHeroMove(const BattleSight& battle) {
    if (!battle.hero) return std::nullopt;
    const Cell here = battle.hero->cell;
    const Row own(battle, here.row);
    const bool mustFlee = isBombNear(own, here.column, 3);
    const auto isAhead = [=](const Enemy& enemy) { return enemy.distance > here.column; };
    const bool isNeeded = own.isInTrouble() && std::ranges::any_of(own.walkers, isAhead);
    if (isNeeded && !mustFlee) return std::nullopt;

    for (const Row& row : sizeUp(battle)) {
        if (!mustFlee && !row.isInTrouble()) break;
        if (const std::optional<Cell> post = heroPost(battle, row)) return post;
    }
    return std::nullopt;
}

}  // namespace qdr

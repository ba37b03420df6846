/*
 * Turns the flat list of nodes on the screen into what a player can tell about a battle. A Sight
 * keeps one snapshot and looks nodes up by name. The constructor of BattleSight walks that
 * snapshot for figures, grave, iron and gems, then matches the unit cards to their icons and sorts
 * the enemies. The result describes a single moment, so it has to be built anew once the game has
 * stepped on.
 */
#include "support/Sight.h"

#include <algorithm>
#include <set>

#include "app/Catalogue.h"

namespace qdr {
namespace {

template <class Type>
using Figure = std::pair<std::string_view, Type>;

constexpr std::array<Figure<HumanType>, 8> DEFENDERS{{
    {"skeleton_iron_miner", HUMAN_GEM_MINER},
    {"soldier", HUMAN_SOLDIER},
    {"black_commando", HUMAN_BLACK_COMMANDO},
    {"human_mortar", HUMAN_MORTAR_RANGER},
    {"skeleton_landmine", HUMAN_LAND_MINE},
    {"road_block", HUMAN_ROAD_BLOCK},
    {"skeleton_icemine", HUMAN_NITRO_MINE},
    {"antiaircraftgun", HUMAN_ANTI_AIRCRAFT},
}};

constexpr std::array<Figure<ZombieType>, 8> ENEMIES{{
    {"zombie_screw_driver", ZOMBIE_SCREW_DRIVER},
    {"zombie_bomb", ZOMBIE_BOMB},
    {"zombie_miner", ZOMBIE_MINER},
    {"zombie_death", ZOMBIE_DEATH},
    {"zombie_mota", ZOMBIE_MOTA},
    {"zombie_mortar", ZOMBIE_MORTAR},
    {"zombie_jail", ZOMBIE_JAIL},
    {"zombie_air_bomber", ZOMBIE_HELICOPTER},
}};

constexpr int COOLDOWN_SHADE_OPACITY = 150;

template <class Type, std::size_t N>
std::optional<Type> recognise(const std::array<Figure<Type>, N>& figures, std::string_view name) {
    const auto found = std::ranges::find(figures, name, &Figure<Type>::first);
    return found == figures.end() ? std::nullopt : std::optional(found->second);
}

// The point is raised by a quarter of a cell before the lookup, so feet drawn up to that far below
// a cell's lower edge still count for that cell.
field::Cell cellUnder(Vec2 feet) {
    return field::cellAt(feet - field::origin() + Vec2{0, field::cellHeight() / 4});
}

bool isCoolingDown(const Sight& sight, Vec2 card) {
    return std::ranges::any_of(sight.all(), [=](const SeenNode& seen) {
        return seen.name == "human_4.png" && seen.opacity == COOLDOWN_SHADE_OPACITY && seen.box.contains(card);
    });
}

// The player taps a gem at its own point, so one that lies below the field, among the cards, or
// within a power-up's box is left out.
bool isClearOfButtons(const Sight& sight, Vec2 point) {
    const Rect aboveCards{0, field::origin().y, screenWidth(), screenHeight() - field::origin().y};
    return aboveCards.contains(point) && std::ranges::none_of(sight.all(), [=](const SeenNode& seen) {
               return isPowerUpIcon(seen) && seen.box.contains(point);
           });
}

// The counter is known by its place alone: a text whose point lies in a strip a tenth of the
// screen wide and a fiftieth high.
bool isIronCounter(const SeenNode& seen) {
    const Rect corner{screenPoint(0.71, 0.94), {0.1 * screenWidth(), 0.02 * screenHeight()}};
    return seen.kind == SeenNode::Kind::Text && corner.contains(seen.at);
}

}  // namespace

// Searches backwards, since what is drawn last lies on top. The pointer leads into this Sight's
// own list, so it must not be used after the Sight is gone or has been assigned a new look.
const SeenNode* Sight::find(std::string_view name) const {
    const auto found = std::ranges::find(nodes.rbegin(), nodes.rend(), name, &SeenNode::name);
    return found == nodes.rend() ? nullptr : &*found;
}

std::string Sight::describe() const {
    std::set<std::string> names;
    for (const SeenNode& seen : nodes) names.insert(seen.name);
    std::string description = "On the screen:";
    for (const std::string& name : names) description.append(" [").append(name).append("]");
    return description;
}

bool isPowerUpIcon(const SeenNode& seen) {
    return seen.name.ends_with("_power_icon.png");
}

BattleSight::BattleSight(const Sight& sight) {
    for (const SeenNode& seen : sight.all()) {
        if (seen.kind == SeenNode::Kind::Skeleton) noticeFigure(seen);
        // A text's name is what it says. Words that do not start with a number give 0.
        if (isIronCounter(seen)) iron = std::atoi(seen.name.c_str());
        if (seen.name == "hero_death_grave.png") grave = cellUnder(seen.at);
        if (seen.name == "iron_backgroud.png" && isClearOfButtons(sight, seen.at)) gems.push_back(seen.at);
    }
    for (const UnitCard& card : UNIT_CARDS) {
        // The image under a dragging finger is drawn later.
        const auto icon = std::ranges::find(sight.all(), card.icon, &SeenNode::name);
        // A unit without an icon on the screen gets no card, and the tactics then pass over any
        // wish for it.
        if (icon != sight.all().end()) cards.push_back({card.type, icon->at, isCoolingDown(sight, icon->at)});
    }
    // The tactics take the first walker of a row as its nearest and add up toughness in this
    // order.
    std::ranges::stable_sort(enemies, {}, &Enemy::distance);
}

void BattleSight::noticeFigure(const SeenNode& figure) {
    const field::Cell cell = cellUnder(figure.at);
    const bool isStanding = figure.animation == "stand";
    if (figure.name == "god_mine" && isStanding) ++rowMines;

    if (const auto type = recognise(DEFENDERS, figure.name)) {
        // A mine that no longer stands gives up its cell, so isFree offers it again.
        const bool isSpentMine = (*type == HUMAN_LAND_MINE || *type == HUMAN_NITRO_MINE) && !isStanding;
        if (!isSpentMine) defenders.push_back({*type, cell});
    }
    if (const auto type = recognise(ENEMIES, figure.name)) {
        // The fraction is kept: feet two and a half cell widths from the left edge give 2.5. Dying
        // zombies, and those still beyond the right edge of the screen, are left out.
        const double distance = (figure.at.x - field::origin().x) / field::cellWidth();
        if (figure.animation != "death" && figure.at.x < screenWidth()) enemies.push_back({*type, cell.row, distance});
    }
    for (const HeroInfo& info : HEROES) {
        if (figure.name == info.skeleton) hero = {info.type, cell};
    }
}

bool BattleSight::isFree(field::Cell cell) const {
    // An empty grave equals no cell and so blocks nothing. Zombies are not considered here;
    // freeCell and cellAhead keep clear of them by their own limits.
    return cell.isOnGrid() && cell != grave && !(hero && hero->cell == cell) &&
           std::ranges::count(defenders, cell, &Defender::cell) == 0;
}

}  // namespace qdr

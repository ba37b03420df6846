#pragma once

#include "support/Sight.h"

// What a test player decides in a battle. Nobody here knows the level beforehand.
namespace qdr {

struct Placement {
    // Where the unit's card is on the screen.
    Vec2 card;
    field::Cell cell;
};

// Meets bombers, barrages and sumos with the unit made for each, answers the row in most trouble, then builds miners up
// to the given number, then thickens the line.
std::optional<Placement> chooseSensiblePlacement(const BattleSight& battle, int miners);
// A soldier as soon as one can be had, in a row with zombies if there is one.
std::optional<Placement> chooseCarelessPlacement(const BattleSight& battle);
// Takes the hero to the row in most trouble, and out of the way of bomb zombies.
std::optional<field::Cell> chooseHeroMove(const BattleSight& battle);

}  // namespace qdr

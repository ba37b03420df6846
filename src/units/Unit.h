#pragma once

#include <string>

#include "app/CustomProgressTimer.h"
#include "app/Types.h"

namespace qdr {

// What defenders, heroes and zombies share: a box of about one cell, a body, and health with its bar.
class Unit : public LayerColor {
public:
    // Adds a share of the maximum, up to the maximum.
    void heal(float share);

    const UnitSide side;
    const int maxHealth;
    int health;
    int rowNum = -1;
    Skeleton* skeleton = nullptr;
    CustomProgressTimer* healthBar = nullptr;

protected:
    // `heightInCells` is a little under 1, so that the boxes of neighbouring rows never touch.
    Unit(UnitSide side, int maxHealth, double heightInCells);

    // Keeps the health between 0 and the maximum, and the bar in step with it.
    int setHealth(int newHealth);
    void addHealthBar(const std::string& fillImage, Vec2 anchor, Vec2 position);
    void addShadow(Vec2 position, double scale);
    // A looping effect, scaled to the cell and hidden until it is wanted.
    Skeleton* addHiddenAura(const std::string& skeletonName, Vec2 position, int z = 0);
    Skeleton* addPowerGlow() { return addHiddenAura("human_power_skeleton", pointAt(0.5, 0)); }
};

}  // namespace qdr

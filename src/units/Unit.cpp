/*
 * Gives a unit its box, its health and the child nodes that show them. The constructor fills in
 * the health directly, while later changes go through `setHealth`, which also writes to the bar. A
 * subclass must therefore call `addHealthBar` before its health first changes.
 */
#include "units/Unit.h"

#include <algorithm>

#include "app/Field.h"

namespace qdr {

Unit::Unit(UnitSide side, int maxHealth, double heightInCells)
    : LayerColor(CLEAR, {field::cellWidth(), heightInCells * field::cellHeight()}),
      side(side),
      maxHealth(maxHealth),
      health(maxHealth) {}

void Unit::heal(float share) {
    // The fraction is cut off, and `setHealth` caps the sum: 30 of 200 with a share of 0.25
    // becomes 80, and 180 becomes 200.
    setHealth(static_cast<int>(static_cast<float>(health) + static_cast<float>(maxHealth) * share));
}

int Unit::setHealth(int newHealth) {
    health = std::clamp(newHealth, 0, maxHealth);
    healthBar->setPercentage(static_cast<float>(health) * 100 / static_cast<float>(maxHealth));
    return health;
}

void Unit::addHealthBar(const std::string& fillImage, Vec2 anchor, Vec2 position) {
    healthBar = addChildAt(CustomProgressTimer::create("healthbar_bg.png", fillImage, 0, 100), position);
    healthBar->setAnchor(anchor);
    healthBar->setScale(0.6);
}

void Unit::addShadow(Vec2 position, double scale) {
    addChildAt(Sprite::create("zombie_shadow_theme_1.png"), position, -1)->setScale(scale);
}

Skeleton* Unit::addHiddenAura(const std::string& skeletonName, Vec2 position, int z) {
    Skeleton* aura = addChildAt(Skeleton::create(skeletonName), position, z);
    aura->setScale(field::cellHeight() * 0.007);
    aura->setAnimation("animation", true);
    aura->setVisible(false);
    return aura;
}

}  // namespace qdr

#pragma once

#include "units/HeroLayer.h"
#include "units/WeaponLayer.h"

namespace qdr {

// Null for a number that is no `HeroType`.
Ref<HeroLayer> makeHero(int type, int row, int column);

// Fights hand to hand. His special swing marks the zombies around him for an earthquake.
class SwordHeroLayer : public Creatable<SwordHeroLayer, HeroLayer> {
public:
    static constexpr int eHERO_AFTER_EFFECT_ACTION_TAG = 23;

    SwordHeroLayer(int row, int column);

    std::vector<Ref<Zombie>> arrayOfAfterEffectZombies;

private:
    void makeSpecialCollisionAttackEffectforHero() override;
    void setHeroAfterEffectFlag();
    void resetHeroAfterEffectFlag();
};

// A hero whose shots fly along the row and out past the right edge of the grid.
class RangedHero : public HeroLayer {
protected:
    using HeroLayer::HeroLayer;

    // `height` is in fractions of the hero's box, above its centre.
    WeaponLayer* addShot(const std::string& image, bool isSpecial, double height);
    Vec2 endOfRow() const;
    static float flightTime(float distance);
};

// Her special shot is a fan of three arrows.
class ArcherHeroLayer : public Creatable<ArcherHeroLayer, RangedHero> {
public:
    ArcherHeroLayer(int row, int column);

private:
    void makeAndMoveRangedWeaponForHero() override;
    void fireArrowInGivenDirection(float angleDegrees);
};

// His special shot freezes what it hits.
class MagicHeroLayer : public Creatable<MagicHeroLayer, RangedHero> {
public:
    MagicHeroLayer(int row, int column);

private:
    void makeAndMoveRangedWeaponForHero() override;
};

}  // namespace qdr

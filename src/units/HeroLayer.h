#pragma once

#include <functional>
#include <vector>

#include "app/Catalogue.h"
#include "units/Unit.h"
#include "units/Zombie.h"

namespace qdr {

// The one unit that the player can move, placed by the centre of its box. It animates, counts towards its specials,
// launches its shots and keeps its health; when it attacks, and what it touches, is the battle's to decide.
class HeroLayer : public Unit {
public:
    static constexpr int eHERO_FIRE_ACTION_TAG = 1000;
    static constexpr int eHERO_SHOOT_ACTION_TAG = 1001;
    static constexpr int eHERO_REBORN_ACTION_TAG = 1003;
    static constexpr int eHERO_SPECIAL_COLLISION_ATTACK_ACTION_TAG = 1004;

    // Seconds between two shots, and between two swings.
    static constexpr float fireInterval = 2;
    static constexpr float collisionInterval = 2;

    // Calls `decide` at every chance to shoot from now on. Does nothing for a hero without a ranged attack.
    void startFiring(std::function<void()> decide);
    void startFireSkeletonAnimation();
    // The swings are only the look and the count; the battle deals their damage.
    void startCollisionAttackSkeletonAnimation();
    void resetCollisionAttackAction();

    int decreaseHeroHealth(int damage);
    void heroIsDead();
    void rebornTheHero();

    void runKaboomAnimation(bool vanish);
    void showPowerGlow(float seconds);

    const HeroType heroType;
    const int upgradeLevel;
    const int rangedAttack;
    const int collisionAttack;
    int columnNum;
    // Not owned.
    Battlefield* battle = nullptr;
    Skeleton* selectionSkeleton = nullptr;
    std::vector<Ref<Zombie>> arrayOfCollidingZombies;
    bool isAlive = true;
    bool isTeleporting = false;
    bool isCollisionAttackRunning = false;
    // A special swing has landed, and its earthquake is due.
    bool isAfterEffectOn = false;

protected:
    struct Style {
        Size skeletonSize;
        // From the start of the attack animation to the launch of the shot.
        float launchDelay;
        // The plain attacks between two special ones, at upgrade level 4 and above it.
        int plainAttacksAtLevel4;
        int plainAttacksAtLevel5;
    };

    HeroLayer(HeroType type, int row, int column, const Style& style);

    virtual void makeAndMoveRangedWeaponForHero() {}
    virtual void makeSpecialCollisionAttackEffectforHero();

    // The kind clears each of these when it has acted on it.
    bool isSpecialRangedAttack = false;
    bool isSpecialCollisionAttack = false;

private:
    bool countAttack(int& plainAttacks) const;
    void runCollisionSkeletonAnimation(float);
    void setAlive(bool alive);
    void setPowerSkeletonVisibleFalse() { powerSkeleton->setVisible(false); }

    Style style;
    Skeleton* powerSkeleton = nullptr;
    Sprite* graveSprite = nullptr;
    bool isFiring = false;
    int rangedShotCount = 0;
    int collisionHitCount = 0;
};

}  // namespace qdr

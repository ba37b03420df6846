#pragma once

#include <functional>
#include <string_view>

#include "units/Battlefield.h"
#include "units/Unit.h"

namespace qdr {

struct ZombieStats {
    ZombieType type;
    std::string_view levelWord;
    const char* skeleton;
    int maxHealth;
    int collisionDamage;
    // Seconds between two bites on the hero. Bites on a defender follow the attack animation instead.
    float heroBiteInterval;
    int rangedDamage;
    float rangedAttackInterval;
    // Screen widths in two minutes.
    double speedFactor;
    float skeletonScaleFactor;
    // In screen heights.
    double healthBarHeight;
    float idleTimeScale;
    float collisionAttackTimeScale;
    float walkTimeScale;
};

// Null for a word that names no zombie.
const ZombieStats* findZombieByWord(std::string_view levelWord);

// An enemy, placed by the bottom left corner of its box. It starts just right of the grid, walks left along its row
// and keeps its health; targets and contacts are the battle's to decide.
class Zombie : public Unit {
public:
    static constexpr int eZOMBIE_WALK_ACTION_TAG = 210;
    static constexpr int eZOMBIE_COLLISION_ATTACK_ACTION_TAG = 211;
    static constexpr int eZOMBIE_RANGE_FIRE_ACTION_TAG = 212;
    static constexpr int eZOMBIE_THROW_WEAPON_ACTION_TAG = 213;

    static constexpr const char* idleAnimationName = "walk";
    static constexpr const char* walkAnimationName = "walk";
    static constexpr const char* collisionAttackAnimationName = "attack";
    static constexpr const char* rangedAttackAnimationName = "attack";
    static constexpr const char* iceAnimationName = "ice";

    int getRowNum() const { return rowNum; }
    ZombieType getZombieType() const { return zombieType; }
    int getCurrentColumnNum() const;
    // It deals its one blow at once, and dies of it.
    virtual bool isExplodeOnContact() const { return false; }
    bool isAirborne() const { return layerType == ZOMBIE_LAYER_AIR; }

    // Does nothing while it walks already.
    void moveZombieTowardsDestination();
    // Stopping the walk also clears `zombieMovingFlag`.
    void stopActionByTag(int actionTag) override;
    int decreaseZombieHealth(int damage);

    // Calls `decide` at the kind's interval from now on. Does nothing for a kind that does not throw.
    void startRangeFiring(std::function<void()> decide);
    virtual void startRangeFireSkeletonAnimation(Battlefield& /*battle*/) {}

    void startCollisionAttackAnimation();
    void stopCollisionAttack() { isCollisionAttackOn = false; }
    // Ends the bite and its loop.
    void walkOn();

    // While frozen or stunned a zombie is held: whatever it is told to do waits, whoever resumes the battle meanwhile.
    void showIceBlockSpriteOnZombie();
    void stun(const Ref<Node>& stars);
    void endStun();
    // Ends the freeze. A stunned zombie stays held.
    void resumeSchedulerAndActions();
    // The walk or the bite, whichever it is at.
    void setZombieWalkAniamtion();
    // Ends everything it was doing, plays its death and removes itself.
    void removeZombieAfterDie();

    const ZombieStats& stats;
    const ZombieType zombieType;
    const ZombieLayerType layerType;
    // Points a second.
    const float speed;
    bool zombieMovingFlag = true;
    bool isCollisionAttackOn = false;
    // The cell of the defender that it bites.
    int collidingHumanRow = -1;
    int collidingHumanColumn = -1;
    // Null unless an earthquake has stunned it.
    Node* earthquakeStarNode = nullptr;

protected:
    static constexpr float CROSS_FADE = 0.2f;

    Zombie(ZombieType type, int row);

    // A frozen zombie keeps its block of ice, and takes only the time scale.
    void animate(const char* animationName, float timeScale, bool loop);

private:
    void intializeAndRunSkeletonAnimation();
    void initTextSkeleton();
    void playTxtAnimation();
    void hideTextAnimation() { textSkeleton->setVisible(false); }
    void updateHold();

    Skeleton* textSkeleton = nullptr;
    bool isRangeFiringStarted = false;
    bool isFrozen = false;
};

}  // namespace qdr

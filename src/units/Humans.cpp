/*
 * Builds a defender from a table of looks and runs the timed parts of its life: a mine's arming, a
 * miner's production, and the boosts of miner and gunner. Each timed step is an action on the unit
 * itself, tagged where a later call must replace it, and its callback changes a flag, the glow or
 * the reload interval, or asks the battle for iron. `battle` must therefore be set before a
 * production timer fires. The attack methods rely on the animation names, `fireInterval` and
 * `reloadTimerLayer` prepared here.
 */
#include "units/Humans.h"

#include "app/Common.h"

namespace qdr {
namespace {

struct Look {
    const char* skeleton;
    float skeletonTimeScale;
    Size skeletonSize;
    double scale;
    // In fractions of the unit's box.
    Vec2 feet;
    // From the left in skeleton widths, and above the skeleton in screen heights.
    double barIndent;
    double barGap;
};

// In the order of `HumanType`.
constexpr std::array LOOKS{
    Look{"skeleton_iron_miner", 1, {160, 280}, 5.0, {0.5, 0}, 0.06, 0.005},
    Look{"soldier", 2, {80, 175}, 7.0, {0.5, 0}, 0.155, 0.04},
    Look{"black_commando", 2, {500, 800}, 1.47, {0.5, 0}, 0.04, 0.02},
    Look{"human_mortar", 1, {100, 290}, 4.2, {0.5, 0}, 0.06, 0.005},
    Look{"skeleton_landmine", 3, {50, 250}, 3.0, {0.47, 0.2}, 0.14, 0.04},
    Look{"road_block", 3, {50, 155}, 3.5, {0.5, 0}, 0, 0.06},
    Look{"skeleton_icemine", 2, {68, 350}, 3.0, {0.47, 0.2}, 0, 0},
    Look{"antiaircraftgun", 3, {300, 400}, 1.7, {0.5, 0.05}, 0.14, 0.04},
};

constexpr float MINE_ARMING_TIME = 5;
constexpr int MINER_BOOST_SECONDS = 4;
constexpr float SOLDIER_BOOST_SECONDS = 5;

}  // namespace

Humans::Humans(HumanType type)
    : Creatable(SIDE_DEFENDER, Common::humanData->getInitialHelth(type), 0.95),
      humanType(type),
      rangedAttack(Common::humanData->getRangedAttack(type)),
      attackAnimationName(type == HUMAN_GEM_MINER ? "animation" : "attack"),
      standAnimationName(type == HUMAN_GEM_MINER ? "animation" : "stand"),
      fireInterval(Common::humanData->getFreq(type)) {
    setIgnoresAnchorForPosition(false);
    if (type == HUMAN_MORTAR_RANGER) reloadTimerLayer = addChild(Node::create());

    // The table is indexed from HUMAN_GEM_MINER, so a new type needs its row at the matching
    // place.
    const Look& look = LOOKS[type - HUMAN_GEM_MINER];
    // On a screen 1000 points high the miner's 5.0 becomes 0.75, so his skeleton of 280 units
    // stands 210 points tall.
    const double scale = look.scale * screenHeight() * 0.00015;
    const auto [width, height] = getContentSize();
    const double barX = type == HUMAN_ROAD_BLOCK ? 0.1 * width : look.skeletonSize.width * look.barIndent * scale;
    addHealthBar("human_healthbar.png", {0, 0},
                 {barX, look.skeletonSize.height * scale + look.barGap * screenHeight()});
    // Hidden rather than left out, because `setHealth` writes to the bar whatever the type.
    healthBar->setVisible(type != HUMAN_NITRO_MINE);

    skeleton = addChildAt(Skeleton::create(look.skeleton), pointAt(look.feet.x, look.feet.y));
    skeleton->setContentSize(look.skeletonSize);
    skeleton->setScale(scale);
    skeleton->setTimeScale(look.skeletonTimeScale);
    skeleton->setAnimation(standAnimationName, true);
    // A gunner starts his attack and at once his stand, so the one blends into the other over its whole length.
    skeleton->setMix(attackAnimationName, standAnimationName, skeleton->getAnimationDuration(attackAnimationName));

    powerSkeleton = addPowerGlow();
    // A mine's feet are at 0.2 of the box height, so its shadow is raised by the same share.
    addShadow({height * 0.5, isMine() ? height * 0.2 : 0}, 0.5);
}

void Humans::activationActionOnMine() {
    runAction(after(MINE_ARMING_TIME, [this] { setMineActivatedFlag(); }));
}

void Humans::setMineActivatedFlag() {
    skeleton->setAnimation(standAnimationName, true);
    isMineActivated = true;
}

void Humans::produceIronAfter(float seconds) {
    stopActionByTag(MINER_PRODUCTION_ACTION_TAG);
    runAction(after(seconds, [this] { battle->produceIron(this); }), MINER_PRODUCTION_ACTION_TAG);
}

void Humans::setPowerActivated(bool isActive) {
    isPowerActivated = isActive;
    powerSkeleton->setVisible(isActive);
}

void Humans::creatorBoost() {
    setPowerActivated(true);
    stopActionByTag(MINER_PRODUCTION_ACTION_TAG);
    // The bound is inclusive, which gives five calls, at 0, 1, 2, 3 and 4 seconds. They carry
    // neither miner tag, so stopping those timers does not cancel them.
    for (int second = 0; second <= MINER_BOOST_SECONDS; ++second) {
        runAction(after(static_cast<float>(second), [this] { battle->produceIron(this); }));
    }
    // A boost during a boost replaces this timer, so the glow ends four seconds after the later
    // one.
    stopActionByTag(MINER_BOOST_ACTION_TAG);
    runAction(after(MINER_BOOST_SECONDS, [this] { powerFlagFalse(); }), MINER_BOOST_ACTION_TAG);
}

void Humans::powerFlagFalse() {
    setPowerActivated(false);
    // `creatorBoost` stopped the regular production, so it has to be started again here.
    produceIronAfter(Common::getRandomNumber(10, 15));
}

void Humans::gunmanBoost() {
    powerSkeleton->setVisible(true);
    // A reload already running keeps its length; the halved interval counts from the next shot.
    fireInterval = Common::humanData->getFreq(HUMAN_SOLDIER) / 2;
    stopActionByTag(eGUNMAN_BOOST_ACTION_TAG);
    runAction(after(SOLDIER_BOOST_SECONDS, [this] { resetGunManFrequency(); }), eGUNMAN_BOOST_ACTION_TAG);
}

void Humans::resetGunManFrequency() {
    powerSkeleton->setVisible(false);
    fireInterval = Common::humanData->getFreq(HUMAN_ANGRY_GUNMAN);
}

}  // namespace qdr

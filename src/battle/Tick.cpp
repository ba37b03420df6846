/*
 * Runs the battle frame by frame and starts the fights between units and zombies. tick calls the
 * steps in a fixed order: counters and mines, the check for a loss, contacts, attacks, and then
 * new zombies, weapon hits and the hero. A contact found here becomes a repeating bite action on
 * the zombie, which drains the unit between ticks; a unit with no health left is taken off by a
 * later tick.
 */
#include <algorithm>

#include "app/Common.h"
#include "app/Widgets.h"
#include "battle/GamePlayLayer.h"
#include "overlays/TutorialLayer.h"

namespace qdr {
namespace {

// A quarter of the unit's width ahead of its centre meets a quarter of the zombie's width ahead of its box.
bool areInContact(const Humans& unit, const Zombie& zombie) {
    // Only a zombie on the ground in the unit's own row can touch it, whatever the boxes say.
    if (zombie.rowNum != unit.rowNum || zombie.isAirborne()) return false;
    const auto frontOf = [](const Node& node, double start) {
        const Size size = node.getContentSize();
        return Rect{node.getPosition() + node.pointAt(start, -0.25), {0.25 * size.width, size.height}};
    };
    return frontOf(unit, 0).intersects(frontOf(zombie, -0.25));
}

}  // namespace

void _GamePlayLayer::tick(float) {
    // Once the battle is decided, the rest of the frame is skipped.
    if (isDecided()) return endHeroMelee();
    refreshGemCounter();
    fireRowMines();
    if (checkForLoss()) return;
    resolveUnitContacts();
    letUnitsAttack();
    refreshCardAffordability();
    if (isMagnetZombieInField()) animateIronToMagnetZombie();
    addZombieToZombiesArray();
    checkForcollisionWithWeapon();
    if (heroLayer && heroLayer->isAfterEffectOn) {
        runEarthquakeActionOnEnemyUnit(heroLayer->heroType, 1);
        // Cleared after use, so one raised flag causes one earthquake.
        heroLayer->isAfterEffectOn = false;
    }
    checkForHeroCollisionWithZombie();
}

void _GamePlayLayer::refreshGemCounter() {
    // Reads and clears the request in one step, so the count is started once for each request.
    if (!std::exchange(Common::shouldUpdateIronCollectionCounter, false)) return;
    schedule(&_GamePlayLayer::updateCollectedIron, 1.f / 60);
    Common::runBounceActionOnNode(*gemIconSprite);
}

void _GamePlayLayer::updateCollectedIron(float) {
    const int iron = Common::ScoreOfProducedIronCollected;
    // The label moves a step on each call until it reaches the real amount, and then the method
    // unschedules itself.
    if (!countTowards(*ironCountLabel, iron, 3, 0)) unschedule(&_GamePlayLayer::updateCollectedIron);
    // Compares the real iron, not the number shown, so the lesson can go on while the label still
    // counts.
    if (tutorialLayer && tutorialLayer->isCollectingGems() && iron >= HUMAN_IRON_COST(selectedHumanTypes.front())) {
        tutorialLayer->minimumRequiredIronHasBeenCollected();
    }
}

void _GamePlayLayer::resolveUnitContacts() {
    // A copy, because units leave the list on the way.
    for (Humans* unit : std::vector(arrayOfHumans)) {
        if (unit->health > 0) {
            resolveContactsOf(*unit);
        } else {
            removeHumanAndResumeCollidingUnits(*unit);
        }
    }
}

void _GamePlayLayer::resolveContactsOf(Humans& unit) {
    for (Zombie* zombie : arrayOfZombies) {
        if (!areInContact(unit, *zombie)) continue;
        // Both kinds of mine return at the first zombie they touch, so one contact sets the mine
        // off once.
        if (unit.humanType == HUMAN_NITRO_MINE) return freezZombie(unit, *zombie);
        if (unit.isMineActivated) return mineCollisionWithZombie(unit);
        // A zombie that already bites is skipped; otherwise each tick would give it one more
        // attack action.
        if (std::ranges::count(arrayOfCollidingZombies, Ref(zombie)) == 0) startBiting(*zombie, unit);
    }
}

void _GamePlayLayer::startBiting(Zombie& zombie, Humans& unit) {
    zombie.stopActionByTag(Zombie::eZOMBIE_WALK_ACTION_TAG);
    zombie.collidingHumanRow = unit.rowNum;
    zombie.collidingHumanColumn = unit.columnNum;
    // The two lists grow together by one pair. A unit bitten by two zombies is entered twice.
    arrayOfCollidingHumans.emplace_back(&unit);
    arrayOfCollidingZombies.emplace_back(&zombie);

    zombie.startCollisionAttackAnimation();
    explodeSoonIfBomb(zombie);
    // One hit for each pass of the attack animation at its playing speed: 1.2 seconds at a scale
    // of 1.5 gives a hit every 0.8. A zombie that explodes on contact has no wait between hits.
    const float interval = zombie.isExplodeOnContact()
                               ? 0
                               : zombie.skeleton->getAnimationDuration(Zombie::collisionAttackAnimationName) /
                                     zombie.stats.collisionAttackTimeScale;
    zombie.runAction(every(interval, [this, victim = Ref(&unit),
                                      damage = zombie.stats.collisionDamage] { updateHumanHealth(*victim, damage); }),
                     Zombie::eZOMBIE_COLLISION_ATTACK_ACTION_TAG);
}

void _GamePlayLayer::explodeSoonIfBomb(Zombie& zombie) {
    // The action runs on the zombie itself, so it can't fire after that zombie is gone, and the
    // captured reference stays valid.
    if (zombie.isExplodeOnContact()) zombie.runAction(after(0.1, [this, &zombie] { removeZombie(zombie); }));
}

}  // namespace qdr

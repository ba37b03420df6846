#include <algorithm>

#include "app/Common.h"
#include "app/Effects.h"
#include "app/Settings.h"
#include "battle/GamePlayLayer.h"
#include "overlays/TutorialLayer.h"

namespace qdr {
namespace {

constexpr int EARTHQUAKE_DAMAGE = 10;
// What is left of a projectile's damage after each hit.
constexpr double DAMAGE_DECAY = 0.7;

}  // namespace

// `attackerCode` is a `HumanType` or a `HeroType`.
void _GamePlayLayer::decreaseZombieHealth(Zombie& zombie, int attackerCode, bool isRanged, WeaponLayer* projectile) {
    const int attack = attackerCode >= HERO_SWORD
                           ? heroAttackValue()
                           : Common::getAttckValueForHumanZombieCombination(attackerCode, zombie.zombieType, isRanged);
    const float factor = projectile ? projectile->damageFactor : 1;
    if (projectile) projectile->damageFactor = static_cast<float>(factor * DAMAGE_DECAY);
    if (zombie.decreaseZombieHealth(static_cast<int>(static_cast<float>(attack) * factor)) <= 0) removeZombie(zombie);
}

int _GamePlayLayer::heroAttackValue() const {
    if (!heroLayer->isCollisionAttackRunning) return heroLayer->rangedAttack;
    return heroLayer->isAfterEffectOn ? EARTHQUAKE_DAMAGE : heroLayer->collisionAttack;
}

// A list of its own, which the zombies' deaths do not disturb.
std::vector<Ref<Zombie>> _GamePlayLayer::zombiesWhere(const std::function<bool(const Zombie&)>& isChosen) const {
    std::vector<Ref<Zombie>> chosen;
    std::ranges::copy_if(arrayOfZombies, std::back_inserter(chosen),
                         [&](const Zombie* zombie) { return isChosen(*zombie); });
    return chosen;
}

void _GamePlayLayer::blastZombies(const std::vector<Ref<Zombie>>& zombies, int damage) {
    for (Zombie* zombie : zombies) {
        if (zombie->decreaseZombieHealth(damage) <= 0) removeZombie(*zombie);
    }
}

void _GamePlayLayer::removeZombie(Zombie& zombie) {
    Common::playEffectSound("Enemy_die_Gold_Coin.mp3");
    if (auto* magnet = dynamic_cast<MagnetZombie*>(&zombie)) releaseStolenIron(*magnet);
    ++resolvedZombieCount;
    std::erase(arrayOfZombies, &zombie);
    if (heroLayer) endHeroContact(zombie);
    // If this death wins the battle, no tick will come to clear away a unit that its last bite killed.
    const Ref<Humans> victim = forgetBite(zombie);
    if (victim && victim->health <= 0) removeHumanAndResumeCollidingUnits(*victim);

    checkForGameWinCondition(&zombie);
    zombie.removeZombieAfterDie();
    settings().addToInteger(key::ZOMBIES_KILLED, 1);
    if (tutorialLayer) tutorialLayer->zombieHasDied();
}

// Whoever finds the unit at 0 health takes it off the field.
void _GamePlayLayer::updateHumanHealth(Humans& unit, int damage) {
    if (unit.decreaseHumanHealth(damage) > 0) return addHitFlash(*gamePlayGridLayer, unit.getPosition());
    addKaboom(*gamePlayGridLayer, unit.getPosition(), 1.5, 0.3, EFFECT_Z_ORDER);
}

void _GamePlayLayer::removeHumanAndResumeCollidingUnits(Humans& unit) {
    retireHuman(unit);
    // It stays on the grid unseen, where a shell that it has in the air still finds it.
    unit.setVisible(false);
}

// Takes a dead or spent unit out of the fight: its cell is free, and whatever was biting it walks on.
void _GamePlayLayer::retireHuman(Humans& unit) {
    gamePlayGridLayer->getCell({unit.rowNum, unit.columnNum})->vacate();
    unit.stopAllActions();
    std::erase(arrayOfHumans, &unit);
    for (Zombie* zombie : std::vector(arrayOfCollidingZombies)) {
        if (zombie->collidingHumanRow != unit.rowNum || zombie->collidingHumanColumn != unit.columnNum) continue;
        zombie->walkOn();
        forgetBite(*zombie);
    }
}

// Takes the zombie and its victim off the contact lists. Returns the victim, or null when it was biting no unit.
Ref<Humans> _GamePlayLayer::forgetBite(const Zombie& zombie) {
    const auto biter = std::ranges::find(arrayOfCollidingZombies, &zombie, &Ref<Zombie>::get);
    if (biter == arrayOfCollidingZombies.end()) return nullptr;
    const auto bitten = arrayOfCollidingHumans.begin() + (biter - arrayOfCollidingZombies.begin());
    Ref<Humans> victim = *bitten;
    arrayOfCollidingZombies.erase(biter);
    arrayOfCollidingHumans.erase(bitten);
    return victim;
}

}  // namespace qdr

#include <algorithm>

#include "battle/GamePlayLayer.h"
#include "overlays/TutorialLayer.h"

namespace qdr {

void _GamePlayLayer::startClock() {
    schedule(&_GamePlayLayer::incrementTimerValue, 1);
}

void _GamePlayLayer::incrementTimerValue(float) {
    if (isLevelCompleted) return;
    ++timerValue;
    updateCountdown();
    for (const LevelEntry& entry : levelEntries) {
        if (entry.second == timerValue) releaseEntry(entry);
    }
    showPowerHintIfDue();
}

void _GamePlayLayer::updateCountdown() {
    --lastZombieArrivalTime;
    // The hero lesson's clock starts before there is a HUD.
    if (!isGameStarted) return;
    if (lastZombieArrivalTime != 0) return timerLabel->setString(std::to_string(lastZombieArrivalTime));
    timerIcon->runAction(sequence(moveBy(0.2, screenPoint(0, 0.08)), moveBy(0.2, screenPoint(0, -0.2))));
    timerLabel->setVisible(false);
}

void _GamePlayLayer::releaseEntry(const LevelEntry& entry) {
    if (entry.zombie) return createZombie(entry);
    if (entry.banner) errorMessageLayer->showHint(entry.banner);
    ++resolvedZombieCount;
    // This may be the last line of a level whose zombies are all dead.
    checkForGameWinCondition(nullptr);
}

void _GamePlayLayer::createZombie(const LevelEntry& entry) {
    logDebug("TYPE::%s,,ROW::%d", entry.word.c_str(), entry.row);
    const Ref<Zombie> zombie = makeZombie(entry.zombie.value_or(ZOMBIE_SCREW_DRIVER), entry.row);
    // Just over the defenders of its row, or, for a flier, over everything on the ground.
    gamePlayGridLayer->addChild(zombie, field::unitZOrder(entry.row) + (zombie->isAirborne() ? 51 : 1));
    zombie->setTag(zombieTagCounter++);
    zombie->moveZombieTowardsDestination();
    arrayOfIncomingZombies.push_back(zombie);
}

// At most one a frame.
void _GamePlayLayer::addZombieToZombiesArray() {
    const double threshold = field::width() - field::cellWidth() / 4;
    const auto found = std::ranges::find_if(arrayOfIncomingZombies,
                                            [=](const Zombie* zombie) { return zombie->getPosition().x < threshold; });
    if (found == arrayOfIncomingZombies.end()) return;

    Zombie* zombie = arrayOfZombies.emplace_back(*found);
    arrayOfIncomingZombies.erase(found);
    if (auto* magnet = dynamic_cast<MagnetZombie*>(zombie)) arrayOfMagnetZombies.emplace_back(magnet);
    zombie->startRangeFiring([this, zombie] { fireZombieWeaponOnHuman(*zombie); });
    if (tutorialLayer) tutorialLayer->zombieHasEntered();
}

}  // namespace qdr

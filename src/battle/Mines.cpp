/*
 * Handles three kinds of mine and how they hit zombies. A row mine waits until a walking zombie
 * touches it and then blasts the near columns of its row, a land mine hurts those close to it, and
 * an ice mine freezes a single zombie for a time. The blasts gather their victims through
 * zombiesWhere before any damage is dealt, so a death cannot disturb the search.
 */
#include <algorithm>

#include "app/Common.h"
#include "app/Effects.h"
#include "battle/GamePlayLayer.h"

namespace qdr {
namespace {

// A freeze's timer is tagged with this plus the zombie's tag.
constexpr int FREEZE_ACTION_TAG_OFFSET = 5000;
constexpr float NITRO_FREEZE_SECONDS = 10;
constexpr int ROW_MINE_DAMAGE = 100000;
// Columns count from 0, so the blast covers the first three.
constexpr int ROW_MINE_LAST_COLUMN = 2;

bool walksInRowOf(const VehicleGrassMower& mower, const Zombie& zombie) {
    return zombie.rowNum == mower.rowNum && !zombie.isAirborne();
}

}  // namespace

// From the bottom row up.
void _GamePlayLayer::addGrassMowerToGamePlay(float) {
    Common::playEffectSound("Enemy_Attack.mp3");
    // The number of mines so far serves as the new one's row: with two in place, the next goes to
    // row 2. The list must therefore only grow while they are being laid.
    const int grassMowerRowCount = static_cast<int>(arrayOfGrassMowers.size());
    arrayOfGrassMowers.push_back(gamePlayGridLayer->addChild(VehicleGrassMower::create(grassMowerRowCount), 1));
}

void _GamePlayLayer::fireRowMines() {
    for (VehicleGrassMower* mower : arrayOfGrassMowers) {
        const Rect box = mower->getBoundingBox();
        const auto setsItOff = [&](const Zombie* zombie) {
            return walksInRowOf(*mower, *zombie) && box.intersects(zombie->getBoundingBox());
        };
        // The flag makes each mine go off once. It stays in the list afterwards and is passed over
        // here.
        if (mower->isVehicleActivated || std::ranges::none_of(arrayOfZombies, setsItOff)) continue;
        mower->isVehicleActivated = true;
        mower->setZOrder(field::unitZOrder(mower->rowNum));
        mower->playVehicaleBoostUpAnimation();
        vehicleBlastWithZombies(*mower);
    }
}

void _GamePlayLayer::vehicleBlastWithZombies(const VehicleGrassMower& mower) {
    const auto victims = zombiesWhere([&](const Zombie& zombie) {
        // The blast reaches past the zombie that set it off, to walkers in columns 0 to 2 of the
        // row. One at 2.9 cells across is hit, and one at 3.1 is spared.
        return walksInRowOf(mower, zombie) && field::cellAt(zombie.getPosition()).column <= ROW_MINE_LAST_COLUMN;
    });
    // One sound for each victim, so a blast among several is louder than one on a single zombie.
    for (std::size_t i = 0; i < victims.size(); ++i) Common::playEffectSound("fire_arrow_hit_sound.mp3");
    blastZombies(victims, ROW_MINE_DAMAGE);
}

void _GamePlayLayer::mineCollisionWithZombie(Humans& mine) {
    mine.playAttackAnimation();
    Common::playEffectSound("bomb_blast.mp3");
    addBlast(*gamePlayGridLayer, mine.getPosition() + mine.pointAt(0.5, 0), 100, 0.32 * screenHeight(), EFFECT_Z_ORDER);
    generateMineAreaDamage(mine);
    mine.healthBar->setVisible(false);
    // Taking off exactly its own health brings the mine to zero through the usual path for damage.
    mine.decreaseHumanHealth(mine.health);
    retireHuman(mine);
    // The node outlives its retirement by a second, which leaves time for the attack animation to
    // be seen.
    mine.runAction(sequence(delay(1), removeSelf()));
}

void _GamePlayLayer::generateMineAreaDamage(const Humans& mine) {
    const auto victims = zombiesWhere([&](const Zombie& zombie) {
        return zombie.getRowNum() == mine.rowNum &&
               std::abs(zombie.getPosition().x - mine.getPosition().x) < field::cellWidth();
    });
    for (Zombie* zombie : victims) decreaseZombieHealth(*zombie, HUMAN_LAND_MINE, false, nullptr);
}

void _GamePlayLayer::freezZombie(Humans& iceMine, Zombie& zombie) {
    iceMine.playAttackAnimation();
    playClick();
    startFreezActionOnZombie(zombie, NITRO_FREEZE_SECONDS);
    retireHuman(iceMine);
}

// A second freeze adds a second timer, and the first of them to end thaws the zombie.
void _GamePlayLayer::startFreezActionOnZombie(Zombie& zombie, float seconds) {
    zombie.showIceBlockSpriteOnZombie();
    // The timer runs on the battle layer, because resumeZombie has to restart the zombie's own
    // actions, and a timer among those would stand still with them. A zombie tagged 7 gets the tag
    // 5007.
    runAction(after(seconds, [this, frozen = Ref(&zombie)] { resumeZombie(*frozen); }),
              zombie.getTag() + FREEZE_ACTION_TAG_OFFSET);
}

void _GamePlayLayer::resumeZombie(Zombie& zombie) {
    // The zombie may have died while frozen, and it must not be set walking again.
    if (zombie.health <= 0) return logDebug("NOt contain zombie in zombie array");
    zombie.resumeSchedulerAndActions();
    zombie.setZombieWalkAniamtion();
}

}  // namespace qdr

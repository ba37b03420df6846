/*
 * Places the hero, teleports him between cells and fights his close combat with zombies. His
 * rowNum and columnNum and the occupied flags of the grid cells have to agree, and standHeroOn
 * sets both. checkForHeroCollisionWithZombie opens and closes contacts in arrayOfCollidingZombies,
 * and each contact can run a biting timer on the zombie and a striking timer on the hero. The
 * earthquake at the end damages and stuns the zombies that the sword hero has gathered.
 */
#include <algorithm>

#include "app/Common.h"
#include "app/Effects.h"
#include "app/Settings.h"
#include "battle/GamePlayLayer.h"
#include "units/HeroKinds.h"

namespace qdr {
namespace {

constexpr field::Cell HERO_START_CELL{2, 0};
// The hero's blows on a zombie are tagged with this plus the zombie's tag.
constexpr int HERO_MELEE_ACTION_TAG_OFFSET = 1002;

Ref<Skeleton> makeStunStars(const Zombie& zombie) {
    const int upgrade = settings().getInteger(key::upgradeLevel(key::EARTHQUAKE_UPGRADE));
    // Upgrades 1 to 3 have their own animation, and any other value, 0 included, takes number 4.
    const std::string animation = formatted("star_rotation_%d", upgrade >= 1 && upgrade <= 3 ? upgrade : 4);

    // Where the head is, in fractions of the body.
    const ZombieType type = zombie.zombieType;
    Vec2 head{0.5, 0.7};
    if (type == ZOMBIE_BOMB || type == ZOMBIE_MINER || type == ZOMBIE_DEATH) head = {0.3, 0.65};
    if (type == ZOMBIE_MOTA) head = {0.2, 0.7};

    const Rect body = zombie.skeleton->getBoundingBox();
    // The fractions become an offset within the body: with a body of 200 by 300, the usual head
    // lies at (100, 210) and a bomb zombie's at (60, 195).
    auto stars = Common::getSkeletonAnimationObject("skeleton_star.json", "skeleton_star.atlas", animation, 1,
                                                    {head.x * body.width, head.y * body.height},
                                                    {0.1 * screenWidth(), 0.1 * screenHeight()}, true);
    stars->scaleToHeight((type == ZOMBIE_MOTA ? 0.07 : 0.05) * screenHeight());
    return stars;
}

}  // namespace

void _GamePlayLayer::initializeAndPlaceHeroOnGrid(float) {
    const int type = tutorialLayer ? HERO_SWORD : settings().getInteger(key::ENGAGED_HERO);
    const Ref<HeroLayer> hero = makeHero(type, HERO_START_CELL.row, HERO_START_CELL.column);
    reportForLevel(hero ? "LEVEL_WITH_HERO" : "LEVEL_WITHOUT_HERO", "HERO_ANALYTICS");
    // A level may be played without a hero. heroLayer is then not set here, which is why the
    // checks that run regardless test it for null.
    if (!hero) return;

    heroLayer = gamePlayGridLayer->addChild(hero);
    heroLayer->battle = this;
    standHeroOn(*gamePlayGridLayer->getCell(HERO_START_CELL));
    heroLayer->startFiring([this] { fireHeroWeaponIfZombieIsInSameRow(); });
    heroTapSprite = addChild(Sprite::create("timer.png"));
    heroTapSprite->setTag(TAPPED_HERO);
    heroTapSprite->setVisible(false);
}

void _GamePlayLayer::moveHeroToPosition(GamePlayGrid& cell) {
    // An occupied cell refuses the move, which includes the one he stands on. heroLayer must not
    // be null here.
    if (!heroLayer->isAlive || heroLayer->isTeleporting || cell.isOccupied) return;
    heroLayer->runKaboomAnimation(true);
    // He holds both cells on the way, so that no unit can take either.
    cell.isOccupied = true;
    runAction(after(0.5, [this, &cell] { appearHeroOnNewGrid(cell); }));
}

void _GamePlayLayer::appearHeroOnNewGrid(GamePlayGrid& cell) {
    // The old cell must be vacated first, because standHeroOn overwrites the row and column by
    // which it is found. In the other order the new cell would be freed and the old one would stay
    // blocked.
    gamePlayGridLayer->getCell({heroLayer->rowNum, heroLayer->columnNum})->vacate();
    standHeroOn(cell);
    heroLayer->runKaboomAnimation(false);
    setHeroSelectionSpriteVisibleFalse();
}

void _GamePlayLayer::standHeroOn(GamePlayGrid& cell) {
    heroLayer->rowNum = cell.rowNum;
    heroLayer->columnNum = cell.columnNum;
    heroLayer->setPosition(field::centerOf({cell.rowNum, cell.columnNum}));
    heroLayer->setZOrder(field::unitZOrder(cell.rowNum));
    cell.occupy(heroLayer->heroType, nullptr);
}

void _GamePlayLayer::setHeroSelectionSpriteVisibleFalse() {
    if (heroLayer) heroLayer->selectionSkeleton->setVisible(false);
}

void _GamePlayLayer::checkForHeroCollisionWithZombie() {
    if (!heroLayer) return;
    const Rect heroBox = heroLayer->getBoundingBox();
    const auto touchesHero = [&](const Zombie* zombie) {
        // A dead hero touches nothing, so his death closes all the contacts in the loop below and
        // lets the zombies walk on.
        return heroLayer->isAlive && heroBox.intersects(zombie->getBoundingBox());
    };
    auto& contacts = heroLayer->arrayOfCollidingZombies;

    // One new contact a frame, and only with a zombie that comes from the right.
    const auto newcomer = std::ranges::find_if(arrayOfZombies, [&](const Ref<Zombie>& zombie) {
        return !zombie->isAirborne() && touchesHero(zombie) && heroLayer->getPosition().x <= zombie->getPosition().x &&
               std::ranges::count(contacts, zombie) == 0;
    });
    if (newcomer != arrayOfZombies.end()) startHeroContact(**newcomer);

    // The loop runs over a copy, because endHeroContact erases from the list itself.
    for (Zombie* zombie : std::vector(contacts)) {
        if (touchesHero(zombie)) continue;
        endHeroContact(*zombie);
        zombie->walkOn();
        // It may have started on a unit in the very frame in which the hero left. It will do so again.
        forgetBite(*zombie);
    }
    // The striking animation is shared by all contacts, so it may end only when the last of them
    // is gone.
    if (contacts.empty()) endHeroMelee();
}

void _GamePlayLayer::startHeroContact(Zombie& zombie) {
    // Being in this list keeps the zombie from being taken for a newcomer in the next frame, which
    // would start a second pair of timers.
    heroLayer->arrayOfCollidingZombies.emplace_back(&zombie);
    zombie.stopActionByTag(Zombie::eZOMBIE_WALK_ACTION_TAG);
    zombie.startCollisionAttackAnimation();
    explodeSoonIfBomb(zombie);
    // A stunned zombie is held in contact but gets no biting timer here.
    if (!zombie.earthquakeStarNode) {
        zombie.runAction(
            every(zombie.stats.heroBiteInterval, [this, &zombie] { updateHeroHealth(zombie.stats.collisionDamage); }),
            Zombie::eZOMBIE_COLLISION_ATTACK_ACTION_TAG);
    }

    // A hero without a close attack still stops the zombie and can be bitten, but he does not
    // strike back.
    if (heroLayer->collisionAttack < 1) return;
    heroLayer->startCollisionAttackSkeletonAnimation();
    // One timer for each zombie, so that ending one contact leaves the others running. Zombies
    // tagged 7 and 8 give the actions 1009 and 1010.
    heroLayer->runAction(
        every(HeroLayer::collisionInterval, [this, target = Ref(&zombie)] { updateZombieHealthByHero(*target); }),
        zombie.getTag() + HERO_MELEE_ACTION_TAG_OFFSET);
}

void _GamePlayLayer::endHeroContact(Zombie& zombie) {
    heroLayer->stopActionByTag(zombie.getTag() + HERO_MELEE_ACTION_TAG_OFFSET);
    std::erase(heroLayer->arrayOfCollidingZombies, &zombie);
}

void _GamePlayLayer::endHeroMelee() {
    if (heroLayer && heroLayer->isCollisionAttackRunning) heroLayer->resetCollisionAttackAction();
}

void _GamePlayLayer::updateHeroHealth(int damage) {
    // The flash appears only if decreaseHeroHealth returns more than 0, and a hero already dead
    // loses nothing more.
    if (heroLayer->isAlive && heroLayer->decreaseHeroHealth(damage) > 0) {
        addHitFlash(*gamePlayGridLayer, heroLayer->getPosition());
    }
}

// A blow on a zombie that is already dying would count its death twice.
void _GamePlayLayer::updateZombieHealthByHero(Zombie& zombie) {
    if (zombie.health > 0) decreaseZombieHealth(zombie, heroLayer->heroType, false, nullptr);
}

void _GamePlayLayer::runEarthquakeActionOnEnemyUnit(int attackerCode, float seconds) {
    // Call this only while the hero is a SwordHeroLayer, as the cast of a reference throws
    // std::bad_cast for any other kind.
    const auto& caught = dynamic_cast<SwordHeroLayer&>(*heroLayer).arrayOfAfterEffectZombies;
    for (auto each = caught.rbegin(); each != caught.rend(); ++each) {
        const Ref<Zombie>& zombie = *each;
        if (zombie->isAirborne() || zombie->health <= 0) continue;
        decreaseZombieHealth(*zombie, attackerCode, false, nullptr);
        // Health is tested again because the blow just dealt may have killed the zombie. One that
        // is already stunned takes the damage but keeps its first stars and gets no second timer.
        if (zombie->health <= 0 || zombie->earthquakeStarNode) continue;
        zombie->stun(makeStunStars(*zombie));
        runAction(after(seconds, [zombie] { resumeZombieActionAfterEarthQuake(*zombie); }));
    }
}

}  // namespace qdr

/*
 * Runs the gems of a battle from their appearance to their end. produceIron decides whether a gem
 * may come and sends the work to the sky or to a miner, and both routes go through addIronAt,
 * which enters the gem in arrayOfProducedIron and starts its expiry. Magnet zombies claim gems
 * from that list, and arrayOfIronMovingToMagnet marks those already claimed, so that no gem is
 * claimed twice. A claimed gem ends in hideIronSprite as part of its thief's count, and
 * releaseStolenIron turns that count back into gems.
 */
#include <algorithm>
#include <cstdlib>

#include "app/Common.h"
#include "battle/GamePlayLayer.h"
#include "overlays/TutorialLayer.h"

namespace qdr {

void _GamePlayLayer::produceIron(Humans* miner) {
    // Returning here also ends the chain of sky gems, because the next timer is set only in
    // dropIronFromSky. After that, someone has to call this again to restart it.
    if (isLevelCompleted || (tutorialLayer && !tutorialLayer->isIronProduceStarted)) return;
    if (miner) return throwIronFromMiner(*miner);
    dropIronFromSky();
}

// Each gem sets the timer of the next, and its own to the shortest of those waits.
void _GamePlayLayer::dropIronFromSky() {
    const auto width = static_cast<float>(screenWidth());
    Vec2 position{Common::getRandomNumber(0.3f * width, 0.9f * width), 0.9 * screenHeight()};
    float wait = 0;

    if (!tutorialLayer) {
        addIronAt(position).animteIronFromTop(50);
        wait = Common::getRandomNumber(10, 15);
    } else if (tutorialLayer->tutorialLevel == TutorialLayer::MINER_LESSON && !tutorialLayer->isSwipeHintShown) {
        // A quick scatter that hangs in the air, to be swiped.
        const float tenthsAcross = Common::getRandomNumber(3, 8);
        addIronAt(screenPoint(tenthsAcross / 10, Common::getRandomNumber(6, 9) / 10), 1);
        wait = Common::getRandomNumber(1, 2) / 2;
    } else {
        // The gem that falls in the soldier lesson while ironProduceCount is 1 gets a fixed place
        // instead of a random one.
        if (tutorialLayer->tutorialLevel == TutorialLayer::SOLDIER_LESSON && tutorialLayer->ironProduceCount == 1) {
            position = screenPoint(0.45, 0.9);
        }
        addIronAt(position, 5).animteIronFromTop(70);
        wait = Common::getRandomNumber(5, 8);
    }
    runAction(after(wait, [this] { produceIron(nullptr); }));
}

// A miner's timers run on the miner, and so end with him. While he is boosted the boost does the timing.
void _GamePlayLayer::throwIronFromMiner(Humans& miner) {
    // Units stand in the coordinates of the grid layer, while gems are children of the battle
    // layer, so the field's origin has to be added.
    addIronAt(field::origin() + miner.getPosition() + Vec2{field::cellWidth() / 2, 0}).animateIronProduceAction();
    if (miner.isPowerActivated) return;
    miner.produceIronAfter(tutorialLayer ? Common::getRandomNumber(3, 5) : Common::getRandomNumber(10, 15));
}

IronLayer& _GamePlayLayer::addIronAt(Vec2 centre, float lifetime) {
    // The layer and the list both get the gem. Every path that removes one must also call
    // forgetIron, or the list goes on offering it to the magnets.
    IronLayer& gem = *addChild(arrayOfProducedIron.emplace_back(IronLayer::create(centre)), 1);
    gem.runAction(after(lifetime, [this, &gem] { checkForIronTapping(gem); }));
    return gem;
}

// The end of a gem's life. Collecting it stops the timer that leads here.
void _GamePlayLayer::checkForIronTapping(IronLayer& gem) {
    // In a tutorial the expiry does nothing, so an untapped gem stays on the field.
    if (tutorialLayer) return logDebug("Tutorial Running");
    forgetIron(gem);
    gem.removeFromParent();
}

void _GamePlayLayer::forgetIron(IronLayer& gem) {
    std::erase(arrayOfProducedIron, &gem);
    std::erase(arrayOfIronMovingToMagnet, &gem);
}

void _GamePlayLayer::animateIronToMagnetZombie() {
    for (const Ref<IronLayer>& gem : arrayOfProducedIron) {
        if (std::ranges::count(arrayOfIronMovingToMagnet, gem) > 0) continue;
        // At least one magnet zombie must exist when there are unclaimed gems, since the remainder
        // is taken by their number. The thief is drawn anew for each gem.
        const Ref<MagnetZombie>& thief = arrayOfMagnetZombies[lrand48() % arrayOfMagnetZombies.size()];
        // Drawing a stunned thief ends the whole pass, not just this gem's turn. The gems left
        // over can be claimed in a later call.
        if (thief->earthquakeStarNode) return;
        gem->runAction(after(1, [this, &claimed = *gem, thief] { stopIronMoveAnimation(claimed, *thief); }));
        arrayOfIronMovingToMagnet.push_back(gem);
    }
}

void _GamePlayLayer::stopIronMoveAnimation(IronLayer& gem, MagnetZombie& zombie) {
    // The fall or jump has to stop first, or two movements would set the gem's position at once.
    gem.stopActionByTag(IronLayer::eIRON_MOVE_ACTION_TAG);
    const auto ahead = [&](float seconds) { return zombie.getPosition() - Vec2{seconds * zombie.speed, 0}; };
    const Vec2 start = gem.getPosition();

    Action pull = moveTo(1, field::origin() + ahead(8));
    if (start.distanceTo(ahead(8)) > 0.2 * screenWidth()) {
        // A far gem holds back twice before it goes, which gives the player a chance.
        const Vec2 way = field::origin() + ahead(10) - start;
        // The steps are fractions of the whole way, measured from the start. On a way of 400
        // points the gem moves to 20, waits, moves to 40, waits, and then covers the rest, 3
        // seconds in all.
        pull = sequence(moveTo(0.5, start + way * 0.05f), delay(0.5), moveTo(0.5, start + way * 0.1f), delay(0.5),
                        moveTo(1, start + way));
    }
    // The pull carries the zombie's tag, by which releaseStolenIron finds the gems on their way to
    // this thief.
    gem.runAction(sequence(pull, call([this, &gem, thief = Ref(&zombie)] { hideIronSprite(gem, *thief); })),
                  zombie.getTag());
}

void _GamePlayLayer::hideIronSprite(IronLayer& gem, MagnetZombie& zombie) {
    forgetIron(gem);
    gem.removeFromParent();
    ++zombie.collectedIronCount;
}

void _GamePlayLayer::releaseStolenIron(MagnetZombie& zombie) {
    logDebug("DEBUGG:: ZOMBIE TYPR MAGNET");
    for (IronLayer* gem : arrayOfProducedIron) {
        // Gems that are being pulled stop where they are and can be claimed again. Those already
        // swallowed are thrown out below, one for each counted: a count of 3 gives 3 new gems.
        if (!gem->hasAction(zombie.getTag())) continue;
        gem->stopActionByTag(zombie.getTag());
        std::erase(arrayOfIronMovingToMagnet, gem);
    }
    for (int i = 0; i < zombie.collectedIronCount; ++i) {
        addIronAt(field::origin() + zombie.getPosition()).animateIronProduceAction();
    }
    std::erase(arrayOfMagnetZombies, &zombie);
}

}  // namespace qdr

#include "screens/HeroEngageIconBgSprite.h"

#include "app/Catalogue.h"
#include "app/Settings.h"
#include "app/Widgets.h"

namespace qdr {
namespace {

constexpr int NAME_Z = 125;

Action playOnce(Skeleton* skeleton, const char* animation) {
    return sequence(call([=] { skeleton->setAnimation(animation, false); }),
                    delay(skeleton->getAnimationDuration(animation)));
}

}  // namespace

bool HeroEngageIconBgSprite::isEngaged(HeroType heroType) {
    return settings().getInteger(key::ENGAGED_HERO) == heroType;
}

HeroEngageIconBgSprite::HeroEngageIconBgSprite(HeroType heroType)
    : Creatable(isEngaged(heroType) ? "hero_select_bg.png" : "hero_bg.png") {
    logDebug("EN::%d", settings().getInteger(key::ENGAGED_HERO, -1));
    logDebug("Hero Type::%d", heroType);
    const HeroInfo& hero = heroInfo(heroType);
    // Above the hero and whatever the hero screen puts on the card.
    addLabel(*this, hero.name, 40, pointAt(0.5, 1.04), BEIGE, NAME_Z);

    Skeleton* heroSkeleton = addChildAt(Skeleton::create(hero.skeleton), pointAt(0.5, 0.5));
    // The sword hero is drawn at about twice the size of the others.
    heroSkeleton->setScale(heroType == HERO_SWORD ? 0.48 : 0.9);
    heroSkeleton->runAction(
        repeatForever(sequence(repeat(playOnce(heroSkeleton, "stand"), 2), playOnce(heroSkeleton, "attack"))));
    addChildAt(Sprite::create("hero_base_sprite.png"), pointAt(0.5, 0.5));
}

}  // namespace qdr

#pragma once

#include "app/Layout.h"
#include "app/Types.h"

namespace qdr {

// A hero's card on the hero screen, lit when the hero is the engaged one. The hero shows off on it for ever.
class HeroEngageIconBgSprite : public Creatable<HeroEngageIconBgSprite, Sprite> {
public:
    static bool isEngaged(HeroType heroType);

    explicit HeroEngageIconBgSprite(HeroType heroType);
};

}  // namespace qdr

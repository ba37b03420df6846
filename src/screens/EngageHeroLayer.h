#pragma once

#include "app/Catalogue.h"
#include "screens/GoldScreen.h"

namespace qdr {

// Where the player buys heroes, and picks the one that goes into battle.
class _EngageHeroLayer : public Creatable<_EngageHeroLayer, GoldScreen> {
public:
    static Ref<Scene> createScene();

    _EngageHeroLayer();

private:
    // Fills the frame afresh from the settings.
    void addHeroIconsToScene();
    void addButtonToCard(Node& card, const HeroInfo& hero);
    void showHeroDiscriptionOnScene(const HeroInfo& hero, double x);

    void heroIconClicked(const HeroInfo& hero);
    void heroUnlockClick(const HeroInfo& hero);

    Sprite* heroFrame;
};

}  // namespace qdr

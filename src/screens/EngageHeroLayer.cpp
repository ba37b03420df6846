/*
 * Builds a row of hero cards, with a price, a select button or no button on each, and three bars
 * of statistics below. The settings hold which heroes are unlocked, which one is engaged and how
 * far each is upgraded. Buying or selecting writes to the settings first and then rebuilds the
 * whole frame from them, so no card has to be changed in place.
 */
#include "screens/EngageHeroLayer.h"

#include "app/Common.h"
#include "app/CustomProgressTimer.h"
#include "app/Settings.h"
#include "screens/HeroEngageIconBgSprite.h"

namespace qdr {
namespace {

// The same for every hero, and only for show: the battle knows no armour.
constexpr ByLevel<int> ARMOR{3, 4, 5, 6, 7};

struct Stat {
    const char* name;
    int value;
    // The value that counts as 100 percent. The bar has room for somewhat more.
    float par;
};

// From the bottom row up.
std::array<Stat, 3> statsOf(const HeroInfo& hero) {
    // A hero with no stored upgrade level counts as level 1.
    const int level = settings().getInteger(key::upgradeLevel(hero.type), 1);
    return {{{"HEALTH", hero.health.at(level), 750},
             {"ARMOR", ARMOR.at(level), 5},
             {"ATTACK", hero.rangedAttack.at(level) + hero.collisionAttack.at(level), 50}}};
}

}  // namespace

Ref<Scene> _EngageHeroLayer::createScene() {
    return Scene::create(create());
}

_EngageHeroLayer::_EngageHeroLayer() : Creatable(CLEAR) {
    // Without this the map would fade in its level buttons one after another on the way back, as
    // it does after the title screen.
    Common::hasComeFromSplash = false;
    settings().setBool(key::NEW_HERO_UNSEEN, false);

    addHeader("select_hero_text.png", 0.45);
    // Must exist before the cards are built, since they and the bars are its children.
    heroFrame = backgroundSprite->addChildAt(Sprite::create("hero_frame.png"), backgroundSprite->pointAt(0.5, 0.52), 1);
    addHeroIconsToScene();
    addWayBack(GREEN_BUTTON, "CONTINUE", 0.795, 0.016);
    offerSurvey(0.15);
}

void _EngageHeroLayer::addHeroIconsToScene() {
    // Takes the old cards, buttons, bars and labels away, so that the method can be called again
    // after each change.
    heroFrame->removeAllChildren();
    const Vec2 margin = heroFrame->pointAt(0.025, 0);
    Vec2 position = margin + heroFrame->pointAt(0, 0.49);
    for (const HeroInfo& hero : HEROES) {
        Node* card = heroFrame->addChildAt(HeroEngageIconBgSprite::create(hero.type), position);
        // Anchored at the middle of its left edge, so `position` is where the card begins.
        card->setAnchor({0, 0.5});
        addButtonToCard(*card, hero);
        showHeroDiscriptionOnScene(hero, position.x + margin.x);
        // One card width and a gap of 5 percent: a card 200 wide puts the next one 210 further
        // right.
        position += card->pointAt(1.05, 0);
    }
}

void _EngageHeroLayer::addButtonToCard(Node& card, const HeroInfo& hero) {
    // Any value other than 1 counts as locked. An unlocked hero who is already engaged gets no
    // button.
    if (settings().getInteger(key::unlocked(hero.type)) != 1) {
        const auto button = makePriceButton(hero.price, [this, &hero](MenuItemImage&) { heroUnlockClick(hero); });
        button->setScale(0.7);
        addToNewMenu(card, button, card.pointAt(0.5, 0.55));
    } else if (!HeroEngageIconBgSprite::isEngaged(hero.type)) {
        const auto engage = [this, &hero](MenuItemImage&) { heroIconClicked(hero); };
        addToNewMenu(card, makeTextButton(GREEN_BUTTON, "SELECT", engage), card.pointAt(0.5, 0.1));
    }
}

void _EngageHeroLayer::showHeroDiscriptionOnScene(const HeroInfo& hero, double x) {
    const auto [frameWidth, frameHeight] = heroFrame->getContentSize();
    double y = 0.27 * frameHeight;
    for (const Stat& stat : statsOf(hero)) {
        const double textHeight = addLeftLabel(*heroFrame, stat.name, 22, {x, y}, BEIGE)->getContentSize().height;
        const auto bar = CustomProgressTimer::create("loader_gray.png", "loader_light_gray.png", 10, 78);
        heroFrame->addChildAt(bar, {x + 0.11 * frameWidth, y - textHeight / 2});
        bar->setAnchor({0, 0});
        // A value above par goes past 100 percent: armour 7 against a par of 5 gives 140.
        bar->setPercentage(100 * static_cast<float>(stat.value) / stat.par);
        addLeftLabel(*bar, formatted(" %d ", stat.value), 20, {0, 0.4 * textHeight}, BLACK);
        // Rows climb from 27 percent of the frame's height, which is why the statistics are listed
        // from the bottom up.
        y += 1.8 * textHeight;
    }
}

void _EngageHeroLayer::heroIconClicked(const HeroInfo& hero) {
    // Has to be stored before the rebuild, because the cards ask the settings who is engaged.
    settings().setInteger(key::ENGAGED_HERO, hero.type);
    settings().flush();
    Common::logFlurryEventWithParameters("HERO_ENGAGE", hero.name, "HERO_ANALYTICS");
    addHeroIconsToScene();
}

void _EngageHeroLayer::heroUnlockClick(const HeroInfo& hero) {
    playClick();
    const auto unlock = [&] {
        settings().setInteger(key::unlocked(hero.type), 1);
        settings().addToInteger(key::HEROES_BOUGHT, 1);
    };
    // On a refusal the message is already on screen, and the cards stay as they are.
    if (!pay(hero.price, unlock)) return;
    settings().flush();
    Common::logFlurryEventWithParameters("HERO_UNLOCK", "HERO_UNLOCK", formatted("%s_UNLOCKED", hero.name));
    showGoldBalance();
    // The price button gives way to SELECT. Buying a hero does not engage it.
    addHeroIconsToScene();
    director().showMessageBox("New Hero unlocked", "Unlocked");
}

}  // namespace qdr

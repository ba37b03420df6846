/*
 * Builds the common frame of a popup and animates its gold label. A derived class adds its buttons
 * and the label, then starts the count, which runs once a frame until the target is reached.
 */
#include "overlays/BattleEndPopUp.h"

#include "app/Widgets.h"

namespace qdr {

BattleEndPopUp::BattleEndPopUp(const std::string& titleImage, double boxLevel)
    : LayerColor(BLACK.withAlpha(200)), backgroundSprite(addBackdrop(*this)) {
    setTouchMode(TouchMode::Swallow);
    backgroundSprite->addChildAt(Sprite::create(titleImage), backgroundSprite->pointAt(0.5, 1))->setAnchor({0.5, 1});
    giftBox =
        backgroundSprite->addChildAt(Sprite::create("gift_icon_box.png"), backgroundSprite->pointAt(0.5, boxLevel));
    bottomMenu = addBottomBar(*backgroundSprite);
}

// Raising the button by half its height lets buttons of different heights, placed by their
// centres, stand on one line.
MenuItemImage* BattleEndPopUp::addToBottomBar(const Ref<MenuItemImage>& button, double x) {
    return bottomMenu->addChildAt(button,
                                  backgroundSprite->pointAt(x, 0.025) + Vec2{0, button->getBoundingBox().height / 2});
}

void BattleEndPopUp::addGoldLabel(std::string text) {
    goldLabel = addLeftLabel(*backgroundSprite, std::move(text), 50, backgroundSprite->pointAt(0.66, 0.68), WHITE);
}

// Needs `addGoldLabel` first, as the update dereferences the label. A later call redirects a count
// that is still running.
void BattleEndPopUp::countGoldTo(int target, int step) {
    targetGold = target;
    goldStep = step;
    schedule(&BattleEndPopUp::updateGoldVal);
}

void BattleEndPopUp::updateGoldVal(float) {
    if (!countTowards(*goldLabel, targetGold, goldStep, 3)) unschedule(&BattleEndPopUp::updateGoldVal);
}

}  // namespace qdr

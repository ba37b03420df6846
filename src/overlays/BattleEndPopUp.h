#pragma once

#include <string>

#include "app/Layout.h"

namespace qdr {

// The frame of the popups after a battle: a backdrop with a title, a box for the content and a bar for the buttons.
// No touch gets past it.
class BattleEndPopUp : public LayerColor {
protected:
    // `boxLevel` is where the middle of the box stands, as a fraction of the backdrop's height.
    BattleEndPopUp(const std::string& titleImage, double boxLevel);

    // `x` is a fraction of the backdrop's width.
    MenuItemImage* addToBottomBar(const Ref<MenuItemImage>& button, double x);
    void addGoldLabel(std::string text);
    // Moves the gold label by `step` each frame.
    void countGoldTo(int target, int step);

    Sprite* backgroundSprite;
    Sprite* giftBox;

private:
    void updateGoldVal(float);

    Menu* bottomMenu;
    Label* goldLabel = nullptr;
    int targetGold = 0;
    int goldStep = 0;
};

}  // namespace qdr

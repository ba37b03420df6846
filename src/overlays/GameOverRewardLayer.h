#pragma once

#include <vector>

#include "overlays/BattleEndPopUp.h"

namespace qdr {

// The second popup after a win: the player picks one of three power-ups, and only then can go on.
class GameOverRewardLayer : public Creatable<GameOverRewardLayer, BattleEndPopUp> {
public:
    explicit GameOverRewardLayer(int level);
    ~GameOverRewardLayer() override;

private:
    struct ShownGift {
        int value;
        Node* icon;
        Node* nameLabel;
        Node* countLabel;
    };

    void addGift(int value);
    int getRandomValueOfGift() const;
    void clickOnGiftMenuItem(int value);
    void singleOut(int value);
    void showCollectTickImage();
    void continueButtonClicked();

    int level;
    Menu* giftMenu;
    std::vector<ShownGift> chosenGifts;
    MenuItemImage* continueButton;
};

}  // namespace qdr

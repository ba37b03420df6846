#pragma once

#include "overlays/BattleEndPopUp.h"

namespace qdr {

// The first popup after a win. It presents the unit, enemy or bonus that the level has brought, but grants nothing:
// the battle has done that already.
class NewHumanUnlockPopUpLayer : public Creatable<NewHumanUnlockPopUpLayer, BattleEndPopUp> {
public:
    NewHumanUnlockPopUpLayer(int level, int earnedGold);

    bool onTouchBegan(const Touch&) override;
    void onTouchEnded(const Touch&) override;

private:
    bool isRateUsDue() const;
    void makeRateUsPopUp();
    void btnContinueclicked(MenuItemImage& button);

    int level;
};

}  // namespace qdr

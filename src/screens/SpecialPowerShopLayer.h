#pragma once

#include "app/Catalogue.h"
#include "screens/ListScreen.h"

namespace qdr {

// Sells the power-ups, one at a time. A row's number is its power-up's type.
class _SpecialPowerShopLayer : public Creatable<_SpecialPowerShopLayer, ListScreen> {
public:
    static Ref<Scene> createScene();

    _SpecialPowerShopLayer();

private:
    void fillCard(Node& card, int number) override;
    void purchaseButtonClick(const PowerUp& power);
};

}  // namespace qdr

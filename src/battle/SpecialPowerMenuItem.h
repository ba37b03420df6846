#pragma once

#include "app/Catalogue.h"
#include "app/CustomMenuItemImage.h"

namespace qdr {

// A power-up's button, with a badge that shows the stock. It keeps the stored stock in step, and goes when that is 0.
class SpecialPowerMenuItem : public Creatable<SpecialPowerMenuItem, CustomMenuItemImage> {
public:
    SpecialPowerMenuItem(const PowerUp& power, const std::function<void(SpecialPowerMenuItem&)>& onClick);

    int getCountValue() const { return countValue; }
    void updateCounterValue(int delta);

    const SpecialPowerType powerType;

private:
    void createAndPlaceComponents();
    void setLabelValue() { countLabel->setString(std::to_string(countValue)); }

    Label* countLabel = nullptr;
    int countValue;
};

}  // namespace qdr

/*
 * Builds a power's button from its stored stock and writes each change of the stock straight back
 * to the settings. The constructor reads the count before it makes the badge, and
 * updateCounterValue then keeps count, storage and badge equal.
 */
#include "battle/SpecialPowerMenuItem.h"

#include "app/Common.h"
#include "app/Settings.h"

namespace qdr {

SpecialPowerMenuItem::SpecialPowerMenuItem(const PowerUp& power,
                                           const std::function<void(SpecialPowerMenuItem&)>& onClick)
    : Creatable(power.icon(), power.icon(), true, [this, onClick](MenuItemImage&) { onClick(*this); }),
      powerType(power.type),
      countValue(settings().getInteger(key::powerCount(power.type))) {
    setTag(powerType);
    createAndPlaceComponents();
}

void SpecialPowerMenuItem::createAndPlaceComponents() {
    logDebug("Create and place components for special power menu item ");
    addChildAt(Sprite::create("red_score.png"), pointAt(0.75, 0.2))->setScale(3.5);
    logDebug("Count VAl::%d,,%d", countValue, powerType);
    // Starts empty; setLabelValue below fills in the count.
    countLabel = addChild(Common::makeLabel("", FONT, 0.4 * getContentSize().width, pointAt(0.8, 0.15), WHITE));
    setLabelValue();
}

void SpecialPowerMenuItem::updateCounterValue(int delta) {
    countValue += delta;
    settings().setInteger(key::powerCount(powerType), countValue);
    settings().flush();
    logDebug("AFter decrease::%d", countValue);
    // The used-up button is hidden and disabled but not removed, so a pointer to it such as
    // selectedPowerItem stays usable.
    if (countValue < 1) {
        setEnabled(false);
        setVisible(false);
    }
    setLabelValue();
}

}  // namespace qdr

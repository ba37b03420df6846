#include "app/RateUsPopUp.h"

#include "app/Common.h"
#include "app/Settings.h"
#include "app/Widgets.h"

namespace qdr {
namespace {

constexpr int RATING_REWARD = 1000;

// The offer ends with the payment, in the same save, so that no second popup and no kill can make it pay twice.
void payForRating() {
    const auto payment = settings().group();
    if (!settings().getBool(key::RATE_US_OFFERED)) return;
    addGold(RATING_REWARD);
    settings().setBool(key::RATE_US_OFFERED, false);
}

}  // namespace

RateUsPopUp::RateUsPopUp(const std::function<void(bool)>& onAnswer) : Creatable(160) {
    Sprite* panel = addChildAt(Sprite::create("rate_us_pop_up_bg.png"), screenPoint(0.5, 0.5), 10);
    Menu* menu = panel->addChild(Menu::create());
    const auto answer = [&](bool isSure) {
        return [=, this](MenuItemImage&) { rateUsPopUpbuttonclicked(isSure, onAnswer); };
    };
    menu->addChildAt(makeTextButton(GREEN_BUTTON, "SURE", answer(true)), panel->pointAt(0.34, 0.135));
    menu->addChildAt(makeTextButton(GRAY_BUTTON, "NOT NOW", answer(false)), panel->pointAt(0.64, 0.135));
}

void RateUsPopUp::rateUsPopUpbuttonclicked(bool isSure, const std::function<void(bool)>& onAnswer) {
    removeFromParent();
    if (isSure) {
        payForRating();
        Common::openGooglePlayLink();
    }
    if (onAnswer) onAnswer(isSure);
    settings().flush();
}

}  // namespace qdr

#pragma once

#include <functional>
#include <string>

#include "app/ErrorMessageLayer.h"
#include "app/Widgets.h"

namespace qdr {

// What the screens that earn or spend gold have in common: the backdrop, the balance, refusals, the survey offer and
// the way back to the map. Positions along the screen are shares of the backdrop's width.
class GoldScreen : public LayerColor {
public:
    void onKeyReleased(int keyCode) override;

protected:
    static constexpr int GOLD_DIGITS = 4;

    explicit GoldScreen(Color color);

    void addHeader(const std::string& titleImage, double x);
    // The bottom bar with the button that leads to the map. `margin` is the share of the backdrop's height below it.
    void addWayBack(const ButtonStyle& style, std::string text, double x, double margin);
    void offerSurvey(double x);

    void showGoldBalance();
    // Refuses on screen, and returns false, when the balance is short. The purchase is saved with the charge.
    [[nodiscard]] bool pay(int price, const std::function<void()>& purchase);
    void refusePurchase(const std::string& reason);

    Sprite* backgroundSprite;
    ErrorMessageLayer* errorMessageLayer;
    Label* goldLabel = nullptr;
};

}  // namespace qdr

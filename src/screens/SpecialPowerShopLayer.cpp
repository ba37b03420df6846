/*
 * Fills the list screen with one row per power-up and sells the one on the card. fillCard draws
 * the owned count and a price button, which leads to purchaseButtonClick. A purchase raises the
 * count in the settings, flushes them and draws the card again, so that the new count shows.
 */
#include "screens/SpecialPowerShopLayer.h"

#include "app/Common.h"
#include "app/Settings.h"

namespace qdr {
namespace {

constexpr int MOST_OWNED = 5;

int ownedCount(const PowerUp& power) {
    return settings().getInteger(key::powerCount(power.type));
}

}  // namespace

Ref<Scene> _SpecialPowerShopLayer::createScene() {
    return Scene::create(create());
}

_SpecialPowerShopLayer::_SpecialPowerShopLayer() : Creatable("power_up_text.png", POWER_UPS.size(), ROW_IMAGE) {
    // The type doubles as the row number, so the types must lie between 1 and POWER_UPS.size().
    for (const PowerUp& power : POWER_UPS) {
        addRowIcon(power.type, power.icon());
        addRowText(power.type, power.title, 0.5);
    }
    drawItemdescPanel(POWER_UPS.front().type);
}

void _SpecialPowerShopLayer::fillCard(Node& card, int number) {
    const PowerUp& power = powerUp(SpecialPowerType{number});
    Node* icon = card.addChildAt(Sprite::create(power.icon()), card.pointAt(0.5, 0.76), 1);
    Node* counter = icon->addChildAt(Sprite::create("power_counter_image.png"), icon->pointAt(1, 1));
    addLabel(*counter, std::to_string(ownedCount(power)), 35, counter->pointAt(0.5, 0.5), WHITE);

    addLabel(card, power.title, 37, card.pointAt(0.5, 0.56), TITLE_BLUE);
    addDescription(card, power.description);
    // The callback keeps a reference, so the power-up must outlive the button.
    addToNewMenu(card, makePriceButton(power.price, [this, &power](MenuItemImage&) { purchaseButtonClick(power); }),
                 buttonPositionOn(card));
}

void _SpecialPowerShopLayer::purchaseButtonClick(const PowerUp& power) {
    // Comes before the payment, so a refusal costs nothing: with 4 owned a fifth can be bought,
    // with 5 none.
    if (ownedCount(power) >= MOST_OWNED) return refusePurchase("You Have already purchased enough count.");
    // The increase is handed to pay along with the price; when pay returns false, the purchase
    // ends here.
    if (!pay(power.price, [&] { settings().addToInteger(key::powerCount(power.type), 1); })) return;
    settings().flush();
    Common::logFlurryEventWithParameters("POWER_UP_PURCHASE", formatted("POWER_UP_%s", power.title),
                                         "POWER_UPS_PURCHASE_ANALYTICS");
    drawItemdescPanel(power.type);
    director().showMessageBox("Power up purchased successfully", "Success");
}

}  // namespace qdr

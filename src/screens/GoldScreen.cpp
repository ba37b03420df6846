/*
 * Gives the gold screens their backdrop, header, balance, payment and way back. A derived screen
 * calls addHeader first, because that creates the label which showGoldBalance writes to. The back
 * key and the back button both lead to the map.
 */
#include "screens/GoldScreen.h"

#include "app/Common.h"
#include "app/Settings.h"
#include "screens/LevelLayer.h"

namespace qdr {
namespace {

constexpr double HEADER_Y = 0.94;
// Refusals lie above the backdrop and its children.
constexpr int MESSAGES_Z = 5;

void clickOnBackButton() {
    director().replaceScene(_LevelLayer::createScene());
}

}  // namespace

GoldScreen::GoldScreen(Color color)
    : LayerColor(color),
      backgroundSprite(addBackdrop(*this)),
      errorMessageLayer(addChild(ErrorMessageLayer::create(), MESSAGES_Z)) {}

void GoldScreen::onKeyReleased(int keyCode) {
    if (keyCode == BACK_KEY) clickOnBackButton();
}

void GoldScreen::addHeader(const std::string& titleImage, double x) {
    Node& backdrop = *backgroundSprite;
    backdrop.addChildAt(Sprite::create(titleImage), backdrop.pointAt(x, HEADER_Y), 1);
    const Node* coin = backdrop.addChildAt(Sprite::create("game_coin_icon.png"), backdrop.pointAt(0.7, HEADER_Y));
    goldLabel = addLeftLabel(backdrop, "", 50, coin->getPosition() + coin->pointAt(0.5, 0), SAND);
    // The label starts out empty and gets its text here.
    showGoldBalance();
}

void GoldScreen::addWayBack(const ButtonStyle& style, std::string text, double x, double margin) {
    const auto button = makeTextButton(style, std::move(text), [](MenuItemImage&) { clickOnBackButton(); });
    // Half the button's height is added so that `margin` measures to its lower edge, not to its
    // centre.
    addBottomBar(*backgroundSprite)->addChildAt(button, backgroundSprite->pointAt(x, margin) + button->pointAt(0, 0.5));
}

void GoldScreen::offerSurvey(double x) {
    Common::showSurveyAvailableButton(Common::showSurvey, *backgroundSprite, SURVEY_ID, backgroundSprite->pointAt(x, 0),
                                      true);
}

void GoldScreen::showGoldBalance() {
    // Pads with zeros to four digits: 75 shows as 0075, while 12345 keeps all five.
    goldLabel->setString(formatted("%0*d", GOLD_DIGITS, goldBalance()));
}

// A survey reward can arrive while the screen is up, so it is the stored balance that counts, not the one shown.
bool GoldScreen::pay(int price, const std::function<void()>& purchase) {
    // The balance label is left alone here, so the caller refreshes it after a successful payment.
    const bool isPaid = spendGold(price, purchase);
    if (!isPaid) refusePurchase("You do not have sufficient gold balance");
    return isPaid;
}

void GoldScreen::refusePurchase(const std::string& reason) {
    errorMessageLayer->showRefusal(reason, 45);
}

}  // namespace qdr

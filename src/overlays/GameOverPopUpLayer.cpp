/*
 * Shows the outcome of a lost battle: the gold balance counting to its new value, one power-up for
 * sale, and buttons to go on or replay. The constructor builds everything, and the rest runs from
 * button call-backs. A purchase goes through the stored balance and then sends the label's count
 * after it.
 */
#include "overlays/GameOverPopUpLayer.h"

#include "app/Common.h"
#include "app/Settings.h"
#include "app/Widgets.h"
#include "battle/GamePlayLayer.h"
#include "overlays/LeaveBattle.h"

namespace qdr {
namespace {

// The richer the player, the more of the list is drawn from.
const PowerUp& chooseOffer(int gold) {
    constexpr std::array OFFERS{POWER_FREEZE, POWER_AIR_STRIKE, POWER_NUCLEAR};
    const int limit = gold < 3000 ? 2 : gold < 6000 ? 3 : 4;
    const int drawn = static_cast<int>(Common::getRandomNumber(1, limit));
    logDebug("MAX::%d,,,RAND::%d", limit, drawn);
    return powerUp(OFFERS[drawn - 1]);
}

}  // namespace

// `battle` is kept by reference, so it must outlive the popup. `offer` is chosen before the body
// runs, because `addOffer` reads it.
GameOverPopUpLayer::GameOverPopUpLayer(_GamePlayLayer& battle, int goldDelta)
    : Creatable("defeat_text.png", 0.4), battle(battle), offer(chooseOffer(goldBalance())) {
    const int gold = goldBalance();
    addGoldLabel(std::to_string(gold));
    // The label starts at the present balance and moves by the delta: 500 with a delta of 50 heads
    // for 550.
    countGoldTo(gold + goldDelta, 5);
    addOffer();
    addToBottomBar(makeTextButton(GREEN_BUTTON, "CONTINUE", [this](MenuItemImage&) { btnContinueclicked(); }), 0.77);
    addToBottomBar(makeTextButton(BLUE_BUTTON, "REPLAY", [this](MenuItemImage&) { replayBtnClicked(); }), 0.6);
    Common::showSurveyAvailableButton(Common::showSurvey, *backgroundSprite, SURVEY_ID,
                                      backgroundSprite->pointAt(0.36, 0.16), false);
    errorMessageLayer = addChild(ErrorMessageLayer::create());
}

GameOverPopUpLayer::~GameOverPopUpLayer() {
    Common::unloadEffectSound("game_loose.mp3");
}

void GameOverPopUpLayer::addOffer() {
    addLeftLabel(*giftBox, "TIP!", 55, giftBox->pointAt(0.4, 0.87), BEIGE);
    addLeftLabel(*giftBox, "BUY POWER UPS", 40, giftBox->pointAt(0.55, 0.87), BEIGE);
    // Kept so that a purchase can disable the whole menu.
    buyMenu = addToNewMenu(
        *giftBox, makeTextButton(GREEN_BUTTON, "BUY", [this](MenuItemImage& button) { buyButtonClick(button); }),
        giftBox->pointAt(0.18, 0.18));
    // Scaling by the box makes icons of any size equally tall: 180 in a box 300 high.
    giftBox->addChildAt(Sprite::create(offer.icon()), giftBox->pointAt(0.18, 0.63))
        ->scaleToHeight(0.6 * giftBox->getContentSize().height);

    Sprite* box = giftBox->addChildAt(Sprite::create("defeat_item_desc_box.png"), giftBox->pointAt(0.64, 0.42));
    addLabel(*box, offer.title, 50, box->pointAt(0.5, 0.78), TITLE_BLUE);
    addLabel(*box, offer.description, 30, box->pointAt(0.5, 0.4), {87, 64, 41});
}

// A survey reward can arrive while this popup is up, so the balance on the label is not the one to go by.
void GameOverPopUpLayer::buyButtonClick(MenuItemImage& button) {
    // The power-up is added in the call-back handed to `spendGold`. On a refusal the button stays
    // as it was, so the player can try again.
    if (!spendGold(offer.price, [this] { settings().addToInteger(key::powerCount(offer.type), 1); })) {
        return errorMessageLayer->showRefusal("You do not have sufficient gold balance");
    }
    // Allows one purchase per popup.
    buyMenu->setEnabled(false);
    // Replaces the target set in the constructor with the balance as it now stands.
    countGoldTo(goldBalance(), 100);
    button.setVisible(false);
    // The button is hidden and not removed, so its position can still place the tick.
    giftBox->addChildAt(Sprite::create("right_tick.png"), button.getPosition())->setRotation(30);
    // For level 7 the text ends in "_7", while the event's name stays the same for all levels.
    const std::string event = formatted("BUY_ITEM_ON_GAME_DEFETE_%d", settings().getInteger(key::SELECTED_LEVEL));
    Common::logFlurryEventWithParameters("BUY_ITEM_ON_GAME_DEFETE", event, event);
}

void GameOverPopUpLayer::btnContinueclicked() {
    playClick();
    leaveForMap(battle);
}

void GameOverPopUpLayer::replayBtnClicked() {
    playClick();
    // Replaying resets the same battle object, whereas continuing leaves it for the map.
    battle.resetGame();
}

}  // namespace qdr

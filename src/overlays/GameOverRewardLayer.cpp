/*
 * Builds a choice of three power-ups, adds the one clicked to the stored counts, and leads on to
 * the next battle or the map. The constructor lays out the gifts and parks the continue button
 * below the bottom edge. A click on a gift writes the settings, locks the menu and starts the
 * animations that end by raising the button. The list of shown gifts is shared by the layout, the
 * random draw and the closing animation.
 */
#include "overlays/GameOverRewardLayer.h"

#include <algorithm>

#include "app/Catalogue.h"
#include "app/Common.h"
#include "app/Settings.h"
#include "app/Widgets.h"
#include "battle/GamePlayLayer.h"
#include "screens/LevelLayer.h"

namespace qdr {
namespace {

struct Gift {
    SpecialPowerType power;
    int count;
};

// A gift's value is its place in this list, from 1. The first three are those of the last guided battle.
constexpr std::array GIFTS{
    Gift{POWER_AIR_STRIKE, 1},
    Gift{POWER_FREEZE, 1},
    Gift{POWER_NUCLEAR, 1},
    Gift{POWER_GUN_MAN, 1},
    Gift{POWER_HERO_HEALTH, 1},
    Gift{POWER_CREATOR, 1},
    Gift{POWER_SINGLE_CREATOR, 2},
    Gift{POWER_SINGLE_GUN_MAN, 2},
    Gift{POWER_HUMAN_MORTAR, 1},
    Gift{POWER_HUMANS_HEALTH, 2},
    Gift{POWER_GEM, 1},
};

constexpr int GIFTS_SHOWN = 3;
// Before this level one battle leads straight to the next.
constexpr int FIRST_LEVEL_BACK_TO_MAP = 3;

// The index is not checked, so a value must lie between 1 and GIFTS.size(). Value 1 reads
// GIFTS[0], the air strike.
const Gift& giftOf(int value) {
    return GIFTS[value - 1];
}

}  // namespace

GameOverRewardLayer::GameOverRewardLayer(int level)
    : Creatable("level_cleard.png", 0.4), level(level), giftMenu(giftBox->addChild(Menu::create())) {
    // Level 0 gets the fixed gifts 1, 2 and 3. Other levels draw at random, and each draw sees the
    // gifts added before it.
    for (int place = 1; place <= GIFTS_SHOWN; ++place) addGift(level == 0 ? place : getRandomValueOfGift());

    continueButton = addToBottomBar(
        makeTextButton(GREEN_BUTTON, "CONTINUE", [this](MenuItemImage&) { continueButtonClicked(); }), 0.77);
    // One button height below the edge, it is out of reach until a gift is clicked.
    continueButton->setPosition({continueButton->getPosition().x, -continueButton->getBoundingBox().height});
}

GameOverRewardLayer::~GameOverRewardLayer() {
    Common::unloadEffectSound("game_loose.mp3");
}

void GameOverRewardLayer::addGift(int value) {
    const Gift& gift = giftOf(value);
    const PowerUp& power = powerUp(gift.power);
    Node* icon = giftMenu->addChild(
        makeImageButton(power.icon(), [this, value](MenuItemImage&) { clickOnGiftMenuItem(value); }));
    // The scaling comes first, because the spacing and the label offsets are taken from the scaled
    // size.
    icon->scaleToHeight(0.6 * giftBox->getContentSize().height);
    const auto [width, height] = icon->getBoundingBox().size();
    // chosenGifts holds just the earlier gifts at this point, so the offsets are 0, 1.4 and 2.8
    // icon widths.
    const Vec2 position = giftBox->pointAt(0.2, 0.62) + Vec2{1.4 * width * chosenGifts.size(), 0};
    icon->setPosition(position);
    chosenGifts.push_back(
        {value, icon, addLabel(*giftBox, power.title, 30, position - Vec2{0, 0.7 * height}, SAND),
         addLabel(*giftBox, formatted("X%d", gift.count), 35, position - Vec2{0, 0.9 * height}, {247, 154, 1})});
}

int GameOverRewardLayer::getRandomValueOfGift() const {
    const int value = static_cast<int>(Common::getRandomNumber(1, GIFTS.size() + 1));
    const bool isTaken = std::ranges::find(chosenGifts, value, &ShownGift::value) != chosenGifts.end();
    // A duplicate is drawn again. At most two of the eleven values are taken by the time the third
    // gift is drawn, so a free one can still come up.
    return isTaken ? getRandomValueOfGift() : value;
}

void GameOverRewardLayer::clickOnGiftMenuItem(int value) {
    logDebug("GIFT CLICK");
    Common::logFlurryEventWithParameters("GAME_OVER_GIFT_CLICK", formatted("GAME_OVER_GIFT_CLICK_%d", level),
                                         formatted("DEMO_%d_LEVEL_WIN_GIFT_BTN_CLICK", level));
    {
        const auto gift = settings().group();
        if (level == 0) settings().setBool(key::FIRST_GIFT_COLLECTED, true);
        settings().addToInteger(key::powerCount(giftOf(value).power), giftOf(value).count);
    }
    settings().flush();

    // Without this lock a second click would credit another gift.
    giftMenu->setEnabled(false);
    singleOut(value);
    const auto riseTo = [this](double y) { return moveTo(0.1, backgroundSprite->pointAt(0.77, y)); };
    // The tick waits 0.9 seconds, by which time singleOut is over at 0.4. The button then
    // overshoots to 0.1, dips to 0.06 and settles at 0.08.
    continueButton->runAction(
        sequence(after(0.9, [this] { showCollectTickImage(); }), riseTo(0.1), riseTo(0.06), riseTo(0.08)));
}

// The other gifts shrink away from left to right, and then this one slides to the middle.
void GameOverRewardLayer::singleOut(int value) {
    float wait = 0;
    for (const ShownGift& gift : chosenGifts) {
        if (gift.value == value) {
            for (Node* part : {gift.icon, gift.nameLabel, gift.countLabel}) {
                const Vec2 middle{giftBox->getContentSize().width / 2, part->getPosition().y};
                part->runAction(sequence(delay(0.3), moveTo(0.1, middle)));
            }
        } else {
            gift.nameLabel->setVisible(false);
            gift.countLabel->setVisible(false);
            gift.icon->runAction(sequence(delay(wait), scaleTo(0.1, 0)));
        }
        // The chosen gift is counted too, so the delays go by place: 0, 0.1 and 0.2. The last icon
        // is gone by 0.3, when the slide begins.
        wait += 0.1f;
    }
}

void GameOverRewardLayer::showCollectTickImage() {
    giftBox->addChildAt(Sprite::create("right_tick.png"), giftBox->pointAt(0.7, 0.6));
}

void GameOverRewardLayer::continueButtonClicked() {
    logDebug("CONTINUE CLICK::%d", level);
    Common::logFlurryEventWithParameters("AFTER_GIFT_COLLECTED_CONTINUE_CLICK",
                                         formatted("AFTER_GIFT_COLLECTED_CONTINUE_CLICK_%d", level),
                                         formatted("DEMO_%d_GIFT_COLLECTED_CONTINUE_CLICK", level));
    if (level >= FIRST_LEVEL_BACK_TO_MAP) return director().replaceScene(_LevelLayer::createScene());
    // After level 2 this stores 3 for the coming battle, whose scene is created without being told
    // the level.
    settings().setInteger(key::SELECTED_LEVEL, level + 1);
    settings().flush();
    director().replaceScene(_GamePlayLayer::createScene());
}

}  // namespace qdr

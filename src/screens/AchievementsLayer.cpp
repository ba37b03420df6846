/*
 * Fills a list with a row for each achievement and a card for the chosen one, and pays out gold
 * when a reached one is collected. The stored status, together with the counter in the settings,
 * decides the star, the percentage and the button. Collecting saves the new status and the gold
 * first, then brings the row, the card and the balance on screen into line with them.
 */
#include "screens/AchievementsLayer.h"

#include "app/Common.h"

namespace qdr {
namespace {

using enum AchievementStatus;

constexpr const char* COLLECTED_STAR = "ac_star_gold_right_sign.png";
constexpr int GOLD_PER_FRAME = 5;

bool isInProgress(const Achievement& item) {
    return item.status() == Open && !item.isGoalMet();
}

// In whole numbers, because floats turn 53 out of 100 into 52 percent.
long long getAchievementPercentage(const Achievement& item) {
    // 100LL widens the product to long long, so a large counter does not overflow an int before
    // the division. The remainder is dropped: 2 out of 3 gives 200 / 3 = 66.
    return 100LL * settings().getInteger(item.counterKey) / item.goal;
}

// The last that waits to be collected, or else the first of all.
int firstToShow() {
    int number = 1;
    for (const Achievement& item : ACHIEVEMENTS) {
        // A later hit replaces an earlier one: if 3 and then 7 are waiting, the result is 7.
        if (item.status() == Reached) number = item.number;
    }
    return number;
}

void addCollectedMark(Node& parent, Vec2 tickPosition, Vec2 textPosition) {
    parent.addChildAt(Sprite::create("right_tick.png"), tickPosition)->setRotation(30);
    addLabel(parent, "Collected", 40, textPosition, GREEN_BUTTON.lettering);
}

}  // namespace

Ref<Scene> _AchievementsLayer::createScene() {
    return Scene::create(create());
}

_AchievementsLayer::_AchievementsLayer() : Creatable("rewards_text.png", ACHIEVEMENT_COUNT, SELECTED_ROW_IMAGE) {
    for (const Achievement& item : ACHIEVEMENTS) fillRow(item);
    const int selectedItem = firstToShow();
    scrollToRow(selectedItem);
    drawItemdescPanel(selectedItem);
    // The map tells its story about waiting rewards only while this is false, so opening the
    // screen once ends it.
    settings().setBool(key::ACHIEVEMENTS_SEEN, true);
}

void _AchievementsLayer::fillRow(const Achievement& item) {
    logDebug("status::%d,,%d", static_cast<int>(item.status()), item.number);
    addRowText(item.number, item.title, 0.6);
    if (isInProgress(item)) {
        const long long percentage = getAchievementPercentage(item);
        logDebug("PER::%f,,%d", static_cast<double>(percentage), item.number);
        addRowIcon(item.number, "ac_star_gray.png");
        addRowText(item.number, formatted("(%lld%%)", percentage), 0.3, 30, WHITE);
    } else {
        addRowIcon(item.number, item.status() == Collected ? COLLECTED_STAR : "ac_star_gold.png");
    }
}

void _AchievementsLayer::fillCard(Node& card, int number) {
    const Achievement& item = achievement(number);
    Node* coin = card.addChildAt(Sprite::create("game_coin_icon.png"), card.pointAt(0.3, 0.85), 1);
    coin->setScale(0.8);
    addLeftLabel(card, std::to_string(item.gold), 50, coin->getPosition() + coin->pointAt(0.5, 0), SAND);
    addLabel(card, "Bonus Gold", 50, card.pointAt(0.5, 0.65), GOLD);
    addDescription(card, item.text);

    // Leaving here means that a collected achievement gets no button and cannot be claimed again
    // from its card.
    if (item.status() == Collected) return addCollectedMark(card, card.pointAt(0.15, 0.15), card.pointAt(0.6, 0.15));
    // The capture refers to the achievement itself, which must therefore live as long as the
    // button.
    const auto claim = [this, &item](MenuItemImage& sender) { claimAchievementClick(item, sender); };
    addToNewMenu(card, makeTextButton(isInProgress(item) ? GRAY_BUTTON : GREEN_BUTTON, "Collect", claim),
                 buttonPositionOn(card));
}

void _AchievementsLayer::claimAchievementClick(const Achievement& item, MenuItemImage& sender) {
    logDebug("Click on item %d to collect", item.number);
    // A gray button can still be tapped, and the tap is answered with a refusal.
    if (item.status() == Open) return errorMessageLayer->showRefusal("This Achievement Not Completed !");

    {
        // The group lives until the closing brace, so the status and the gold are both written
        // under it, and the flush follows once it is gone.
        const auto collect = settings().group();
        item.setStatus(Collected);
        addGold(item.gold);
    }
    settings().flush();
    Common::logFlurryEventWithParameters("ACHIEVEMENTS", formatted("ACHEVEMENT_TYPE_%s", item.title), "ACHIEVEMENTS");

    // Read after the reward was added, so the count ends on the new balance.
    targetGold = goldBalance();
    schedule(&_AchievementsLayer::updateGoldVal);
    addRowIcon(item.number, COLLECTED_STAR);
    // Hidden but not removed, because its parent and position are still needed to place the mark.
    sender.setEnabled(false);
    sender.setVisible(false);
    addCollectedMark(*sender.getParent(), sender.getPosition() - sender.pointAt(0.6, 0),
                     sender.getPosition() + sender.pointAt(0.2, 0));
}

void _AchievementsLayer::updateGoldVal(float) {
    // A false result ends the updates. The next claim schedules them again.
    if (!countTowards(*goldLabel, targetGold, GOLD_PER_FRAME, GOLD_DIGITS)) {
        unschedule(&_AchievementsLayer::updateGoldVal);
    }
}

}  // namespace qdr

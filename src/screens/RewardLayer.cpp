#include "screens/RewardLayer.h"

#include <array>
#include <cmath>
#include <optional>

#include "app/Common.h"
#include "app/Settings.h"
#include "app/Widgets.h"

namespace qdr {
namespace {

// The day cards show these amounts.
constexpr std::array GOLD_BY_DAY{500, 1000, 1500, 2000, 2500, 3000, 3500};
constexpr int DAYS = GOLD_BY_DAY.size();
constexpr int MINUTES_PER_DAY = 24 * 60;

int goldForDay(int day) {
    return day >= 0 && day < DAYS ? GOLD_BY_DAY[day] : GOLD_BY_DAY.front();
}

int dayAfter(int day) {
    return (day % DAYS + 1) % DAYS;
}

double lastClaimTime() {
    return settings().getDouble(key::LAST_REWARD_TIME);
}

double minutesSinceLastClaim(int now) {
    return std::trunc((now - lastClaimTime()) / 60);
}

}  // namespace

// A clock that is missing or threw reads 0. Taken for a time, 0 or less would stamp a claim that looks as old as the
// clock once the clock is back, and so would be paid again.
std::optional<int> _RewardLayer::readClock() {
    const int now = Common::getElapsedTime();
    if (now > 0) return now;
    return std::nullopt;
}

bool _RewardLayer::isDue(int now) {
    // A save can hold a claim that a failing clock stamped 0, the same stamp as no claim at all.
    const bool wasNeverClaimed = std::trunc(lastClaimTime()) == 0 && !settings().getBool(key::REWARD_CLAIMED);
    return wasNeverClaimed || minutesSinceLastClaim(now) >= MINUTES_PER_DAY;
}

void _RewardLayer::followClockReset(int now) {
    if (minutesSinceLastClaim(now) < 0) settings().setDouble(key::LAST_REWARD_TIME, now);
}

_RewardLayer::_RewardLayer()
    : Creatable(220),
      claimRewardId(settings().getInteger(key::REWARD_DAY)),
      isRewardClaimed(settings().getBool(key::REWARD_CLAIMED)) {
    Common::isRewardPopupOpen = true;
    const std::optional<int> now = readClock();
    if (isRewardClaimed && now && minutesSinceLastClaim(*now) >= MINUTES_PER_DAY) advanceDay();
    logDebug("%d", claimRewardId);
    createAndPlaceComponent();
}

void _RewardLayer::cleanup() {
    Common::isRewardPopupOpen = false;
    TouchDisableLayer::cleanup();
}

void _RewardLayer::advanceDay() {
    claimRewardId = dayAfter(claimRewardId);
    isRewardClaimed = false;
    settings().setInteger(key::REWARD_DAY, claimRewardId);
    settings().setBool(key::REWARD_CLAIMED, false);
    settings().flush();
}

void _RewardLayer::createAndPlaceComponent() {
    Sprite* panel = addChildAt(Sprite::create("reward_bg.jpg"), screenPoint(0.5, 0.5));
    panel->scaleToWidth(0.9 * screenWidth());
    for (int day = 0; day < DAYS; ++day) {
        const auto card =
            Sprite::create(formatted("day_%d_%s.png", day + 1, day == claimRewardId ? "select" : "normal"));
        panel->addChildAt(card, panel->pointAt(0.105, 0.6) + card->pointAt(1.005 * day, 0));
    }
    addToNewMenu(*panel, makeImageButton("collect_btn.png", [this](MenuItemImage&) { clickOnRewardBtn(); }),
                 panel->pointAt(0.5, 0.3));
}

void _RewardLayer::clickOnRewardBtn() {
    if (!isRewardClaimed) claimReward();
    closeRewardLayer();
}

// A claim needs its time: without one the day stays to be claimed once the clock is back.
// Java is asked nothing while the claim holds the save: a Java side may wait in its call for a reward that it delivers
// on another thread, and that reward would wait here for the save.
void _RewardLayer::claimReward() {
    const std::optional<int> now = readClock();
    if (!now) return logError("The clock gives no time, so the daily reward was not paid");
    isRewardClaimed = true;
    bool isFirstReward = false;
    {
        const auto claim = settings().group();
        isFirstReward = collectRewardItem(claimRewardId);
        settings().setDouble(key::LAST_REWARD_TIME, *now);
        settings().setBool(key::REWARD_CLAIMED, true);
    }
    settings().flush();
    reportReward(claimRewardId, isFirstReward);
    Common::setNotification(dayAfter(claimRewardId) + 1);
}

bool _RewardLayer::collectRewardItem(int day) {
    const bool isFirstReward = claimOnce(key::FIRST_REWARD_COLLECTED);
    addGold(goldForDay(day));
    return isFirstReward;
}

void _RewardLayer::reportReward(int day, bool isFirstReward) {
    const auto report = [=](const char* group) {
        Common::logFlurryEventWithParameters("REWARD_COLLECTED", formatted("REWARD_%d", day), group);
    };
    report("REWARD_ANALYTICS");
    if (isFirstReward) report("DEMO_END_DAILY_REWARD");
}

void _RewardLayer::closeRewardLayer() {
    playClick();
    removeFromParent();
}

}  // namespace qdr

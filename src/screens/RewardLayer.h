#pragma once

#include <optional>

#include "app/TouchDisableLayer.h"

namespace qdr {

// The daily reward: a calendar of seven days that starts over after the last.
// `Common::isRewardPopupOpen` is set for as long as it is up, however it goes.
class _RewardLayer : public Creatable<_RewardLayer, TouchDisableLayer> {
public:
    // The Java side's clock in seconds, when it gives a time at all.
    static std::optional<int> readClock();
    // Nothing was ever claimed, or the last claim is a day old.
    static bool isDue(int now);
    // When the clock has fallen behind the last claim, the day's wait starts again from now.
    static void followClockReset(int now);

    _RewardLayer();

    void cleanup() override;

private:
    void advanceDay();
    void createAndPlaceComponent();
    void clickOnRewardBtn();
    void claimReward();
    // Pays the day's gold. Returns whether it is the first daily reward of the installation.
    static bool collectRewardItem(int day);
    static void reportReward(int day, bool isFirstReward);
    void closeRewardLayer();

    // The day of the calendar, from 0.
    int claimRewardId;
    bool isRewardClaimed;
};

}  // namespace qdr

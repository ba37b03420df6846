#include <algorithm>
#include <optional>

#include "app/Common.h"
#include "app/RateUsPopUp.h"
#include "app/StoryTeller.h"
#include "app/Widgets.h"
#include "screens/Achievements.h"
#include "screens/LevelLayer.h"
#include "screens/RewardLayer.h"

namespace qdr {
namespace {

constexpr int RATE_US_POPUP_TAG = 1;

}  // namespace

void _LevelLayer::updateAchievementsStatus() {
    logDebug("ZOMBIES KILL COUNT :: %d", settings().getInteger(key::ZOMBIES_KILLED));
    logDebug("LEVEL CLEARD COUNT :: %d", settings().getInteger(key::LEVELS_CLEARED));
    logDebug("NEW HERO UNLOCK COUNT :: %d", settings().getInteger(key::HEROES_BOUGHT));
    logDebug("GOLD COLLECT COUNT  :: %d", settings().getInteger(key::GOLD_COLLECTED));
    for (const Achievement& each : ACHIEVEMENTS) {
        if (each.status() == AchievementStatus::Open && each.isGoalMet()) each.setStatus(AchievementStatus::Reached);
    }
    settings().flush();
}

void _LevelLayer::checkAchievementsAvailable(float) {
    const auto reached = std::ranges::count(ACHIEVEMENTS, AchievementStatus::Reached, &Achievement::status);
    logDebug("TOTAL ACHIEVEMENT COUNT::%d", static_cast<int>(reached));
    if (reached == 0) return;
    achievementGlow->setVisible(true);
    if (!settings().getBool(key::ACHIEVEMENTS_SEEN)) tellAboutAchievements();
}

// Nothing closes this: the way on is the achievements button, which the arrow points at.
void _LevelLayer::tellAboutAchievements() {
    addChild(TouchDisableLayer::create(180), MAP_STORY_SHADE_Z);
    StoryTeller* teller = addChild(StoryTeller::create(), MAP_STORY_TELLER_Z);
    teller->riseIntoView();
    teller->type("Looks like you have some rewards ready to be collected", 0.53);
    addChild(makeHelpArrow(screenPoint(0.6, 0.72), 30), HELP_ARROW_Z_ORDER);
}

// Without a time from the clock nothing is stamped or offered: a Java side that has no clock at all would otherwise be
// offered, every second, a reward that cannot be claimed. The one reading serves both steps, so that a clock that fails
// between them cannot stamp the claim.
void _LevelLayer::checkNotification(float) {
    const std::optional<int> now = _RewardLayer::readClock();
    if (!now) return;
    _RewardLayer::followClockReset(*now);
    if (!Common::isRewardPopupOpen && _RewardLayer::isDue(*now)) openRewardLayer();
}

void _LevelLayer::openRewardLayer() {
    playClick();
    addChild(_RewardLayer::create(), MAP_POPUP_Z);
}

// Two taps in one frame both reach the button before the first popup can swallow the second.
void _LevelLayer::makeRateUsPopUp() {
    if (getChildByTag(RATE_US_POPUP_TAG)) return;
    addChild(RateUsPopUp::create(), MAP_POPUP_Z)->setTag(RATE_US_POPUP_TAG);
}

}  // namespace qdr

#pragma once

#include <functional>
#include <string>

#include "engine/SettingsStore.h"

namespace qdr {

// The player's whole progress. Saved games depend on the keys, misspellings included.
engine::SettingsStore& settings();

// Rewards arrive on other threads at any moment, so the balance is only ever changed through these.
int goldBalance();
void addGold(int amount);
// Charges the price and makes the purchase in one save, so that a purchase is never paid for and lost. Charges
// nothing, and returns false, when the balance is short.
[[nodiscard]] bool spendGold(int price, const std::function<void()>& purchase);

// Sets a boolean that guards something done once per installation. Returns whether this was that once.
bool claimOnce(const std::string& flagKey);

inline constexpr int SETTINGS_VERSION = 3;

namespace key {

inline constexpr const char* DEFAULTS_WRITTEN = "is_userdefaults_set";
inline constexpr const char* VERSION = "QDR_VERSION_NUMBER";
inline constexpr const char* SOUND_ON = "soundkey";
inline constexpr const char* GOLD = "gold_score";

inline constexpr const char* SELECTED_THEME = "selected_theme";
inline constexpr const char* UNLOCKED_THEMES = "num_of_unlocked_themes";
inline constexpr const char* SELECTED_LEVEL = "selectedLevel";
inline constexpr const char* SHOW_PATH_PROGRESS = "is_show_path_progress_key";
inline constexpr const char* TUTORIAL_ON = "is_tutorial_on";
inline constexpr const char* TUTORIAL_LEVEL = "tutorial_level_no";
inline constexpr const char* ENGAGED_HERO = "engeged_hero_type_user_dafault_key";

// What the achievements count.
inline constexpr const char* ZOMBIES_KILLED = "ZOMBIE_KILL_COUNT";
inline constexpr const char* LEVELS_CLEARED = "LEVEL_CLEARD_COUNT";
inline constexpr const char* HEROES_BOUGHT = "UNLOCK_NEW_HERO_COUNT";
inline constexpr const char* GOLD_COLLECTED = "GOLD_COLLCET_COUNT";

inline constexpr const char* ACHIEVEMENTS_SEEN = "IS_REWARD_SCREEN_SEEN_BY_USER";
inline constexpr const char* FIRST_GIFT_COLLECTED = "IS_LEVEL_1_GIFT_COLLECTED";
inline constexpr const char* FIRST_GIFT_USED = "IS_LEVEL_1_GIFT_USED";
inline constexpr const char* RATE_US_OFFERED = "is_rate_us_show";

inline constexpr const char* LAST_REWARD_TIME = "last_reward_time";
inline constexpr const char* REWARD_DAY = "claim_Reward_Id";
inline constexpr const char* REWARD_CLAIMED = "is_reward_claim";

inline constexpr const char* OTHER_APP_REWARD_DUE = "IS_OUR_AD_REWARDED";
inline constexpr const char* OTHER_APP_REQUESTED = "AD_REWARD_BTN_CLICKED";

// Each guards an analytics event that is sent once.
inline constexpr const char* SOLDIER_TAPPED = "IS_TAP_SOLDIER";
inline constexpr const char* SOLDIER_PLACED = "IS_PLACE_SOLDIER";
inline constexpr const char* GEM_TAPPED = "IS_TAP_ON_GEMS";
inline constexpr const char* FIRST_REWARD_COLLECTED = "IS_DEMO_REWARD_COLLECTED";

// Written, but never read by the game.
inline constexpr const char* POWER_UP_COUNT = "power_up_count";
inline constexpr const char* CURRENT_TIP = "current_tip";
inline constexpr const char* NEW_HERO_UNSEEN = "new_hero_unlocked_but_not_viewed_user_default_key";
inline constexpr const char* OTHER_APP_POPUP = "IS_OUR_AD_POPUP_SHOW";
inline constexpr const char* NOTIFICATION_VALUE = "RN_VALUE";
inline constexpr const char* NOTIFICATION_KEY = "RN_KEY";
inline constexpr const char* NOTIFICATION_ENABLED = "RN_IS_ENABLE";
inline constexpr const char* NOTIFICATION_TITLE = "RN_IS_TITLE";
inline constexpr const char* NOTIFICATION_MESSAGE = "RN_IS_MESSAGE";

// Beside the defenders and heroes, two attack upgrades have unlock and upgrade keys.
inline constexpr int EARTHQUAKE_UPGRADE = 201;
inline constexpr int SECOND_ATTACK_UPGRADE = 202;

std::string unlocked(int type);
std::string upgradeLevel(int type);
std::string humanLevel(int humanType);
std::string powerCount(int powerType);
std::string achievement(int number);
std::string unlockedLevel(int theme);
std::string levelPlayed(int theme, int level);
std::string rateUsShownOnLevel(int level);

}  // namespace key
}  // namespace qdr

/*
 * Gives the game one way to its stored progress: the store itself, the gold operations and the
 * builders of numbered keys. Gold changes go through `addGold`, also when something is bought.
 */
#include "app/Settings.h"

#include "engine/Director.h"
#include "engine/Log.h"

namespace qdr {

using engine::formatted;

engine::SettingsStore& settings() {
    return engine::director().platform().settings;
}

int goldBalance() {
    return settings().getInteger(key::GOLD);
}

// Adds within the store instead of reading and writing back, so a reward arriving in between is
// not lost. A negative amount takes gold away.
void addGold(int amount) {
    settings().addToInteger(key::GOLD, amount);
}

// The check, the charge and the purchase share one group. A balance equal to the price is enough:
// 500 gold buys something for 500 and leaves 0.
bool spendGold(int price, const std::function<void()>& purchase) {
    const auto together = settings().group();
    if (goldBalance() < price) return false;
    addGold(-price);
    purchase();
    return true;
}

// Saves at once, so the claim is not left waiting for a later flush.
bool claimOnce(const std::string& flagKey) {
    if (settings().getBool(flagKey)) return false;
    settings().setBool(flagKey, true);
    settings().flush();
    return true;
}

// Defenders, heroes and attack upgrades share this prefix; their numbers, from 1, 101 and 201,
// keep the keys apart.
std::string key::unlocked(int type) {
    return formatted("unlock_status_key_%d", type);
}

std::string key::upgradeLevel(int type) {
    return formatted("upgrade_status_key_%d", type);
}

std::string key::humanLevel(int humanType) {
    return formatted("human_levl_status_key_%d", humanType);
}

std::string key::powerCount(int powerType) {
    return formatted("SPECIAL_POWER_COUNT_KEY_%d", powerType);
}

std::string key::achievement(int number) {
    return formatted("ACHIEVEMENTS_CLEAR_AND_COLLECT_KEY_%d", number);
}

std::string key::unlockedLevel(int theme) {
    return formatted("theme_%d_unlocked_level", theme);
}

std::string key::levelPlayed(int theme, int level) {
    return formatted("THEME%d_LEVEL_PLAYED_%d", theme, level);
}

std::string key::rateUsShownOnLevel(int level) {
    return formatted("is_rate_us_shown_on_level%d", level);
}

}  // namespace qdr

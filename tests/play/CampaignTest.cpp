/*
 * Plays the campaign from an empty save to the last level in a single run, once for each design
 * size. Kills and earnings are added up beside the game and compared with its saved totals, during
 * the run and at the end. Each battle starts from what the ones before it left, so a lost level
 * ends the test.
 */
#include "play/Campaign.h"

#include <numeric>

#include "app/Catalogue.h"
#include "screens/Achievements.h"
#include "support/GameTest.h"
#include "support/Player.h"

namespace qdr {
namespace {

class Campaign : public GameTest, public testing::WithParamInterface<Size> {
protected:
    int stored(const std::string& name) { return settings().getInteger(name); }

    int powerUpsOwned() {
        return std::accumulate(POWER_UPS.begin(), POWER_UPS.end(), 0, [this](int sum, const PowerUp& power) {
            return sum + stored(key::powerCount(power.type));
        });
    }
};

TEST_P(Campaign, IsWonFromAnEmptySave) {
    constexpr int FIRST_DAILY_REWARD = 500;
    // These 4600 and the daily reward show up in the balance, but not in GOLD_COLLECTED, as the
    // last checks tell apart.
    constexpr int BONUSES_OF_THE_LAST_LEVELS = 500 + 700 + 900 + 1000 + 1500;
    setFrameSize(GetParam());
    launch();
    Player player(*this);
    // The run passes through the three lessons first, and their zombies count as kills.
    int kills = zombiesIn(-2) + zombiesIn(-1) + zombiesIn(0);
    int earnings = 0;

    for (int level = 1; level <= LAST_LEVEL; ++level) {
        SCOPED_TRACE(levelFileName(level));
        player.reachBattle();
        ASSERT_EQ(stored(key::SELECTED_LEVEL), level);
        // A unit won in level 2 is still hidden during levels 1 and 2, and its card is there from
        // level 3 on.
        for (const auto& [type, wonIn] : UNIT_WON_IN) EXPECT_EQ(sees(unitCard(type).icon), wonIn < level) << type;

        const int powerUps = powerUpsOwned();
        const BattleResult result = player.playBattle();
        printResult(level, result);
        ASSERT_TRUE(result.isWon);
        EXPECT_EQ(powerUps - powerUpsOwned(), level == 1 ? 1 : 0) << "Only level 1's hint asks for a power-up";

        kills += zombiesIn(level);
        // Every row mine left over is worth 100: level 2 pays 500, and 100 more for each row whose
        // mine was not spent.
        earnings += 300 + 100 * level + 100 * (field::ROWS - result.rowMinesSpent);
        EXPECT_EQ(stored(key::ZOMBIES_KILLED), kills);
    }
    player.playUntil([this] { return sees("level_current.png"); });

    EXPECT_EQ(stored(key::unlockedLevel(1)), LAST_LEVEL);
    EXPECT_EQ(stored(key::LEVELS_CLEARED), LAST_LEVEL);
    EXPECT_EQ(stored(key::GOLD_COLLECTED), earnings);
    EXPECT_EQ(stored(key::GOLD), earnings + BONUSES_OF_THE_LAST_LEVELS + FIRST_DAILY_REWARD);
    for (const Achievement& each : ACHIEVEMENTS) {
        // These two kinds take a purchase, or levels played again for their gold.
        const std::string_view counter = each.counterKey;
        const bool isDue = counter != key::HEROES_BOUGHT && (counter != key::GOLD_COLLECTED || each.goal <= earnings);
        EXPECT_EQ(each.status(), isDue ? AchievementStatus::Reached : AchievementStatus::Open) << each.title;
    }
}

INSTANTIATE_TEST_SUITE_P(EverySize, Campaign, testing::ValuesIn(DESIGN_SIZES));

}  // namespace
}  // namespace qdr

/*
 * Checks the iron gems: when the sky and the miners produce them, how long they last, what a tap
 * pays and how a magnet zombie takes them. The tests read the battle's own list of gems, and
 * watchGems() steps the game frame by frame to note when a new one joins it. A tap takes a gem off
 * that list at once, while the payment of 25 comes after its flight to the counter.
 */
#include <set>

#include "battle/CombatTest.h"

namespace qdr {
namespace {

class Gems : public CombatTest {
public:
    // A reference to the live list: indexes shift as gems are taken, so a gem needed later has to
    // be kept in a Ref.
    static const std::vector<Ref<IronLayer>>& gems() { return battle().arrayOfProducedIron; }

    // The times, from now, at which gems appear: those of the miners in the lower rows, or those of the sky.
    std::vector<double> watchGems(double seconds, bool fromSky) {
        // Gems already on the field start out as known and are not reported. Holding them by Ref
        // also keeps collected ones alive, so a new gem cannot get an old one's address and be
        // missed.
        std::set<Ref<IronLayer>> known(gems().begin(), gems().end());
        std::vector<double> times;
        for (double time = 0; time < seconds; time += director().getFrameInterval()) {
            step();
            for (const Ref<IronLayer>& gem : gems()) {
                const bool isHigh = gem->getPosition().y > 0.7 * screenHeight();
                // The insertion comes first on purpose. A gem is judged by its height in the frame
                // it first appears and is then known, so a sky gem that sinks below 0.7 of the
                // screen is not taken for a miner's.
                if (known.insert(gem).second && isHigh == fromSky) times.push_back(time);
            }
        }
        return times;
    }

    static void expectUsualGaps(const std::vector<double>& times) {
        // Leaves just this helper when it fails, not the calling test, so callers that go on to
        // read a time use at(0), which throws on an empty list.
        ASSERT_GE(times.size(), 4U);
        // Accepts gaps from 9.9 to 14.1 seconds.
        for (std::size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 12, 2.1);
    }
};

TEST_F(Gems, SkyGemsKeepComingAndLastTenSeconds) {
    start(LATECOMER);
    ASSERT_EQ(gems().size(), 1U);
    const Ref<IronLayer> first = gems()[0];
    EXPECT_NEAR(waitUntil([&] { return !first->getParent(); }), 10, 0.05);
    expectUsualGaps(watchGems(60, true));
}

TEST_F(Gems, TappedGemPaysOnceWhenItReachesTheCounter) {
    start(LATECOMER);
    const int before = iron();
    // So late that its flight outlasts its life.
    wait(9.7);
    const Vec2 gem = gems()[0]->getBoundingBox().center();
    tap(gem);
    // The second tap hits the same spot while the gem is on its way and must not pay again: 25 in
    // the end, not 50.
    tap(gem);
    // Payment falls at about 9.7 + 0.71 = 10.4 seconds, past the 10 at which an untouched gem
    // disappears.
    EXPECT_NEAR(waitUntil([&] { return iron() != before; }), 0.71, 0.06);
    wait(1);
    EXPECT_EQ(iron(), before + 25);
    EXPECT_TRUE(sees(std::to_string(iron())));
}

TEST_F(Gems, MinerProducesUntilHeFalls) {
    start(LATECOMER);
    Humans& miner = deploy(HUMAN_GEM_MINER, 0, 0);
    const std::vector<double> times = watchGems(60, false);
    expectUsualGaps(times);
    EXPECT_NEAR(times.at(0), 4, 0.1);

    miner.health = 0;
    // Two of the longest usual gaps make 28.2 seconds, so 30 without a gem cannot be mere chance.
    EXPECT_TRUE(watchGems(30, false).empty());
}

TEST_F(Gems, OverlappingMinerBoostsLeaveOneProductionChain) {
    givePower(POWER_CREATOR, 3);
    start(LATECOMER);
    deploy(HUMAN_GEM_MINER, 0, 0);
    tapPower(POWER_CREATOR);
    wait(0.4);
    tapPower(POWER_CREATOR);
    wait(0.2);
    // Each boost has thrown the first of its five.
    EXPECT_EQ(watchGems(5, false).size(), 8U);

    const std::vector<double> times = watchGems(60, false);
    // Two chains running side by side would mix their gems and bring gaps far below 9.9 seconds.
    expectUsualGaps(times);
    EXPECT_GT(times.at(0), 8);
}

TEST_F(Gems, MagnetZombieStealsGemsAndDropsThemWhereItDies) {
    givePower(POWER_NUCLEAR);
    const Zombies zombies = fight({{"deathZombie", 0, 8}});
    const auto& magnet = dynamic_cast<MagnetZombie&>(*zombies[0]);
    const int before = iron();
    EXPECT_LT(waitUntil([] { return gems().empty(); }), 4.1);
    waitUntil([&] { return magnet.collectedIronCount == 2; });

    // The third is on its way when he dies.
    waitUntil([&] { return !gems().empty() && gems()[0]->hasAction(magnet.getTag()); });
    const Ref<IronLayer> spared = gems()[0];
    tapPower(POWER_NUCLEAR);
    // The two he had collected are dropped and join the spared one in the list, behind it, so
    // index 2 is a dropped gem.
    ASSERT_EQ(gems().size(), 3U);
    // A zombie's position is relative to the field, hence the added origin.
    EXPECT_LT(gems()[2]->getBoundingBox().center().distanceTo(field::origin() + magnet.getPosition()), 100);

    const Vec2 stoppedAt = spared->getPosition();
    wait(4);
    // His death must also end the pull, or the gem would drift on towards a body.
    EXPECT_EQ(spared->getPosition(), stoppedAt);
    // Index 0 works three times because each tap removes the gem it hits. Three gems pay 75.
    for (int i = 0; i < 3; ++i) tap(gems().at(0)->getBoundingBox().center());
    wait(1);
    EXPECT_EQ(iron(), before + 75);
}

TEST_F(Gems, GemCanBeSnatchedFromAMagnet) {
    const Zombies zombies = fight({{"deathZombie", 0, 8}});
    const int before = iron();
    wait(1.5);
    tap(gems().at(0)->getBoundingBox().center());
    // Longer than the flight to the counter, so the payment is in and a steal would have been
    // counted.
    wait(4);
    EXPECT_EQ(iron(), before + 25);
    EXPECT_EQ(dynamic_cast<MagnetZombie&>(*zombies[0]).collectedIronCount, 0);
}

}  // namespace
}  // namespace qdr

#include <malloc.h>

#include "support/BattleTest.h"

namespace qdr {
namespace {

class Endurance : public BattleTest {
protected:
    // Each is left in another way, with shots in the air and a strike under way where it can be.
    void fightAndLeave(int number) {
        waitUntil([] { return battle().isGameStarted; });
        place(HUMAN_SOLDIER, 1, 1);
        place(HUMAN_MORTAR_RANGER, 0, 1);
        place(HUMAN_GEM_MINER, 3, 0);
        wait(14);
        tapPower(POWER_AIR_STRIKE);
        wait(1.5);

        if (number % 3 == 0) {
            back();
            tapText("RESTART");
        } else if (number % 3 == 1) {
            waitFor("REPLAY", 200);
            tapText("REPLAY");
        } else {
            tapPower(POWER_NUCLEAR);
            wait(2.1);
            tapImage("potli.png");
            waitFor("CONTINUE");
            director().replaceScene(_GamePlayLayer::createScene());
        }
        wait(0.5);
        takeEvents();
    }
};

TEST_F(Endurance, TwoHundredBattlesLeaveNodesAndMemoryFlat) {
#ifdef __SANITIZE_ADDRESS__
    // The leak check does the counting here, and is much slower.
    constexpr int BATTLES = 12;
#else
    constexpr int BATTLES = 200;
#endif
    constexpr int WARM_UP = 6;
    givePower(POWER_AIR_STRIKE, 1000);
    givePower(POWER_NUCLEAR, 1000);
    open("motaZombie_0_1\njailZombie_1_1\ndeathZombie_2_1\nhelicopterZombie_4_1\n");
    int number = 0;
    for (; number < WARM_UP; ++number) fightAndLeave(number);
    const int nodes = Node::liveCount();
    const std::size_t bytes = mallinfo2().uordblks;

    for (; number < BATTLES; ++number) fightAndLeave(number);
    EXPECT_EQ(Node::liveCount(), nodes);
    EXPECT_LE(mallinfo2().uordblks, bytes + 100'000);
}

}  // namespace
}  // namespace qdr

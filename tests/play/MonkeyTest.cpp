/*
 * Plays the game with random deeds to find crashes, broken balances and states that cannot be
 * left. For each seed a save is prepared, the game launched, and a Monkey let loose for three
 * rounds; then a sensible Player has to finish a battle from wherever that led. Checks run after
 * the frames that Monkey steps itself and, through a callback, after those of the final Player.
 * Seeds follow one another until enough game time has passed or something fails.
 */
#include <cstdlib>
#include <random>

#include "app/Catalogue.h"
#include "app/Common.h"
#include "app/Field.h"
#include "app/Settings.h"
#include "play/Campaign.h"
#include "support/GameTest.h"
#include "support/Player.h"

// A monkey plays from seeds. The few minutes of a normal run become hours with, for example,
// `QDR_MONKEY_MINUTES=600 QDR_MONKEY_SEED=1000 build/release/test-play --gtest_filter='*Monkey*'`.
namespace qdr {
namespace {

// Decides what prepare writes before the launch: nothing, a save from somewhere in the campaign,
// or one with all units, much gold and some of each power-up.
enum class Save { FirstLaunch, MidCampaign, Rich };

// The fallback serves only when the variable is not set at all.
int fromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? Common::toInteger(value) : fallback;
}

// All its choices come from one generator, so adding, removing or reordering calls of below
// changes everything that a seed does afterwards.
class Monkey {
public:
    Monkey(Harness& game, unsigned seed) : game(game), random(seed) {}

    // Gives 0 to limit - 1, so the limit must be above zero.
    int below(int limit) { return static_cast<int>(random() % limit); }
    // The game's time is counted at 60 frames a second, hence 3600 to the minute.
    double minutesPlayed() const { return frames / 3600.0; }

    void playFor(double seconds) {
        // The end is fixed on entry: ten seconds from frame 900 last until frame 1500. Deeds that
        // let no frame pass take no time, and the last one may overrun the end.
        for (const double end = frames + 60 * seconds; frames < end && !testing::Test::HasFailure();) {
            act();
            // Mostly in a hurry, and sometimes with no frame at all between two deeds.
            pass(below(12) == 0 ? below(300) : below(4) * below(8));
            if (game.hasEnded() || below(4000) == 0) restart();
        }
        // act may have left a finger down, which would disturb the player who takes over.
        for (const int finger : {0, 1}) game.up(somewhere(), finger);
        pass(60);
        if (game.hasEnded()) restart();
    }

    // Whatever the monkey has left behind, sensible play must get through it to the end of a battle.
    void handOver() {
        Player player(game);
        // The player steps the game itself, so without this its frames would be neither checked
        // nor counted.
        player.onFrame = [this] { afterFrame(); };
        player.playBattle();
    }

private:
    void act() {
        // The bounds are running totals out of 100: 55 deeds are taps, the next 15 drags, the next
        // 10 a tap followed by one on a cell. The last one in 100 sets a new clock reading and
        // survey status.
        const int deed = below(100);
        if (deed < 55) return tap(target());
        if (deed < 70) return drag(target(), below(2) ? someCell() : target());
        if (deed < 80) {
            tap(target());
            return tap(someCell());
        }
        // The second finger is often left down while the first goes on.
        if (deed < 85) return game.down(target(), 1);
        if (deed < 88) return game.move(target(), 1);
        if (deed < 93) return game.up(target(), 1);
        if (deed < 96) return game.back();
        if (deed < 98) return leaveAndReturn();
        if (deed < 99) return Common::giveRewardOnSurvey(1 + below(500));
        // The reading is drawn afresh from 1000000 to 1499999, so the clock can jump backwards as
        // well as forwards.
        game.setJavaResult("getElapsedTime", 1000000 + below(500000));
        game.setJavaResult("getUnomerBigSurveyStatus", below(2) ? "true#5#100#gold" : "false");
    }

    // With no frames drawn, the finger goes down and up within the same frame.
    void tap(Vec2 point) {
        game.down(point);
        pass(below(4));
        game.up(point);
    }

    void drag(Vec2 from, Vec2 to) {
        game.down(from);
        // From x 100 to x 300 the finger is moved to 150, 200, 250 and 300, with up to two frames
        // before each move.
        for (const float share : {0.25f, 0.5f, 0.75f, 1.f}) {
            pass(below(3));
            game.move(from + (to - from) * share);
        }
        // A drag may be cut short by anything.
        if (below(10) > 0) game.up(to);
    }

    // Half the time the video's reward arrives while the game is in the background.
    void leaveAndReturn() {
        game.background();
        if (below(2)) Common::giveRewardOnVideoAd(1 + below(500));
        game.foreground();
    }

    void restart() {
        game.shutDown();
        game.launch();
    }

    Vec2 somewhere() { return screenPoint(below(1000) / 1000.0, below(1000) / 1000.0); }
    Vec2 someCell() { return field::origin() + field::centerOf({below(field::ROWS), below(field::COLUMNS)}); }

    // Things on the screen, and above all the topmost, lead further into the game than empty ground does.
    Vec2 target() {
        std::vector<SeenNode> seen = game.see();
        const Rect screen{{}, director().getVisibleSize()};
        // Nodes that are fully transparent or lie off the screen are no use as targets.
        std::erase_if(seen, [&](const SeenNode& node) { return node.opacity == 0 || !screen.contains(node.at); });
        if (seen.empty() || below(10) == 0) return somewhere();
        const int count = static_cast<int>(seen.size());
        // Counts back from the end of the list, where the topmost nodes are. Of 100 nodes, half
        // the draws take any, and half take one of the last 25.
        const SeenNode& node = seen[count - 1 - below(below(2) ? count : std::min(count, 25))];
        return below(2) ? node.at : node.box.center();
    }

    void pass(int frameCount) {
        for (int i = 0; i < frameCount; ++i) {
            game.step();
            afterFrame();
        }
    }

    // A failed ASSERT leaves only this function. playFor sees the failure before its next deed and
    // stops there.
    void afterFrame() {
        ASSERT_GE(Common::ScoreOfProducedIronCollected, 0);
        // The frame is counted first, then the slower checks and the drawing are done twice a
        // second of game time.
        if (++frames % 30 != 0) return;
        ASSERT_GE(goldBalance(), 0);
        for (const PowerUp& power : POWER_UPS) ASSERT_GE(settings().getInteger(key::powerCount(power.type)), 0);
        director().draw(frame);
        game.takeEvents();
    }

    Harness& game;
    std::mt19937 random;
    int frames = 0;
    DrawList frame;
};

// The first launch and shutdown come before the writes, and the caller launches again afterwards
// to play on this save. The values are drawn from the monkey, so the seed decides them too.
void prepare(Harness& game, Save save, Monkey& monkey) {
    if (save == Save::FirstLaunch) return;
    game.launch();
    game.shutDown();
    SettingsStore& store = game.settings();
    store.setBool(key::TUTORIAL_ON, false);
    store.setBool(key::FIRST_GIFT_COLLECTED, true);
    const int newestLevel = 1 + monkey.below(LAST_LEVEL);
    store.setInteger(key::unlockedLevel(1), newestLevel);
    store.setInteger(key::ZOMBIES_KILLED, monkey.below(600));
    store.setInteger(key::GOLD, save == Save::Rich ? 200000 : monkey.below(4000));
    for (const auto& [type, level] : UNIT_WON_IN) {
        // With 5 as the newest level, the units won in levels 0 to 4 are there. A rich save has
        // them all.
        if (save == Save::Rich || level < newestLevel) store.setInteger(key::unlocked(type), 1);
    }
    if (save != Save::Rich) return;

    for (const PowerUp& power : POWER_UPS) store.setInteger(key::powerCount(power.type), 1 + monkey.below(9));
    for (const HeroInfo& hero : HEROES) store.setInteger(key::upgradeLevel(hero.type), 1 + monkey.below(5));
    const HeroType hero = HEROES[monkey.below(HEROES.size())].type;
    // The engaged hero is unlocked as well, so that the save does not engage one who is still
    // locked.
    store.setInteger(key::unlocked(hero), 1);
    store.setInteger(key::ENGAGED_HERO, hero);
}

// Returns the minutes of the game's time that it took.
double playFromSeed(Save save, unsigned seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const int nodesBefore = Node::liveCount();
    // Held in an optional so that it can be destroyed before the nodes are counted again. The
    // monkey keeps a reference to it, and after the reset only its own frame count may be read.
    std::optional<Harness> game(std::in_place, DESIGN_SIZES[seed % DESIGN_SIZES.size()]);
    Monkey monkey(*game, seed);
    prepare(*game, save, monkey);
    game->launch();
    // Anything that draws from the drand48 family repeats with the seed from here on.
    srand48(seed);

    EXPECT_NO_THROW({
        for (int round = 0; round < 3; ++round) {
            // Left to itself it would spend most of its time in the menus.
            if (save != Save::FirstLaunch && monkey.below(3) > 0) Player(*game).reachBattle();
            // Each round lasts 5 to 154 seconds of the game's time.
            monkey.playFor(5 + monkey.below(150));
        }
        monkey.handOver();
    });
    EXPECT_EQ(game->takeErrors(), Strings{});
    game->shutDown();
    game.reset();
    EXPECT_EQ(Node::liveCount(), nodesBefore);
    return monkey.minutesPlayed();
}

class MonkeyPlay : public testing::TestWithParam<Save> {};

TEST_P(MonkeyPlay, BreaksNothingAndLeavesNoDeadEnd) {
    unsigned seed = fromEnvironment("QDR_MONKEY_SEED", 1);
    double minutes = 0;
    // Minutes are the game's, not the wall clock's, and a seed once begun is played out. After a
    // failure no further seed is started, so the last one is the one to repeat.
    while (minutes < fromEnvironment("QDR_MONKEY_MINUTES", 12) && !HasFailure()) {
        minutes += playFromSeed(GetParam(), seed++);
    }
}

INSTANTIATE_TEST_SUITE_P(From, MonkeyPlay, testing::Values(Save::FirstLaunch, Save::MidCampaign, Save::Rich));

}  // namespace
}  // namespace qdr

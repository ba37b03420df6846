#pragma once

#include "app/Common.h"
#include "app/Settings.h"
#include "battle/GamePlayLayer.h"
#include "support/GameTest.h"

namespace qdr {

// A test that plays a battle. The save is that of a player who is past the lessons and owns every unit; change it
// before `start`.
class BattleTest : public GameTest {
public:
    // Nothing arrives for as long as any test lasts.
    static constexpr const char* QUIET_LEVEL = "screwDriverZombie_0_500\n";

    BattleTest();

    // Launches the game and opens a level with this text, at the start of the opening pan.
    void open(const std::string& levelText, int level = 3);
    // The same, and waits until play begins.
    void start(const std::string& levelText, int level = 3);

    static _GamePlayLayer& battle() { return *_GamePlayLayer::running(); }
    // The game may be given iron, so that a test need not wait for gems.
    static int& iron() { return Common::ScoreOfProducedIronCollected; }
    int kills() { return settings().getInteger(key::ZOMBIES_KILLED); }

    // Points of the screen.
    static Vec2 cell(int row, int column) { return field::origin() + field::centerOf({row, column}); }
    Vec2 card(HumanType type) const;
    // Null for an empty cell.
    static Humans* unitAt(int row, int column);

    // Pays for the unit, taps its card and then the cell. Returns the unit, or null when the game refused it.
    Humans* place(HumanType type, int row, int column);
    void moveHero(int row, int column);
    // Carries the first helicopter on the field over the row mines and into the base.
    void loseToFlier();
    void givePower(SpecialPowerType type, int count = 1) { settings().setInteger(key::powerCount(type), count); }
    void tapPower(SpecialPowerType type) { tapImage(powerUp(type).icon()); }
};

}  // namespace qdr

/*
 * Sets up a battle from a level text of the test's choosing and plays it through taps. The
 * constructor leaves the game shut down with its save ready, so that a test can change the save
 * before `open` or `start` launches it. The helpers that tap need that battle to be running.
 */
#include "support/BattleTest.h"

namespace qdr {

BattleTest::BattleTest() {
    // A first launch writes the defaults.
    launch();
    shutDown();
    settings().setBool(key::TUTORIAL_ON, false);
    for (const UnitCard& unit : UNIT_CARDS) settings().setInteger(key::unlocked(unit.type), 1);
    takeEvents();
}

void BattleTest::open(const std::string& levelText, int level) {
    writeAsset(formatted("theme_1/level_%d.txt", level), levelText);
    settings().setInteger(key::SELECTED_LEVEL, level);
    launch();
    director().replaceScene(_GamePlayLayer::createScene());
    step();
}

void BattleTest::start(const std::string& levelText, int level) {
    open(levelText, level);
    waitUntil([] { return battle().isGameStarted; });
}

Vec2 BattleTest::card(HumanType type) const {
    // The image under a dragging finger is drawn later.
    return findAll(unitCard(type).icon).at(0).at;
}

Humans* BattleTest::unitAt(int row, int column) {
    return battle().gamePlayGridLayer->getCell({row, column})->occupantHuman;
}

// The result is whoever stands in the cell after the taps, so choose an empty one. The frame after
// the payment lets the game take note of the iron before the card is tapped.
Humans* BattleTest::place(HumanType type, int row, int column) {
    addIron(HUMAN_IRON_COST(type));
    step();
    tap(card(type));
    tap(cell(row, column));
    return unitAt(row, column);
}

// The first tap picks the hero up where he stands, the second sends him off, and the wait gives
// him time to arrive.
void BattleTest::moveHero(int row, int column) {
    tap(cell(battle().heroLayer->rowNum, battle().heroLayer->columnNum));
    tap(cell(row, column));
    wait(0.6);
}

void BattleTest::loseToFlier() {
    const auto& zombies = battle().arrayOfZombies;
    waitUntil([&] { return std::ranges::any_of(zombies, &Zombie::isAirborne); });
    Zombie& flier = **std::ranges::find_if(zombies, &Zombie::isAirborne);
    // Just beyond the left edge, at -56.8 on a screen 1136 wide. The height is kept, so the flier
    // stays in its row.
    flier.setPosition({-0.05 * screenWidth(), flier.getPosition().y});
    waitUntil([] { return battle().isGameOver; }, 1);
}

}  // namespace qdr

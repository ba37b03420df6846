/*
 * Checks how touches turn into units, boosts, hero moves and collected gems. Fingers go through
 * down(), move() and up(), or through tap() and drag(), and the results are read from the grid,
 * the iron and the icons on screen. A card can be dragged to a cell or tapped first and placed by
 * a second tap, and both ways have to leave no frame, carried icon or lit strip behind. Where
 * several things lie under a finger, the tests pin down which of them takes the touch.
 */
#include "support/BattleTest.h"

namespace qdr {
namespace {

class BattleTouch : public BattleTest {
public:
    // With 1050 iron, and with the first gem out of the way of the fingers.
    void SetUp() override {
        givePower(POWER_SINGLE_GUN_MAN);
        start(QUIET_LEVEL, 15);
        tap(gem(0));
        wait(1);
        // Changes the amount itself. The label still reads 1075, the 1050 plus 25 for the gem,
        // until it is next refreshed.
        iron() = 1000;
    }

    static Vec2 gem(int index) { return battle().arrayOfProducedIron.at(index)->getBoundingBox().center(); }
    static Vec2 offGrid() { return screenPoint(0.05, 0.5); }
    static std::size_t unitCount() { return battle().arrayOfHumans.size(); }
    static field::Cell heroCell() { return {battle().heroLayer->rowNum, battle().heroLayer->columnNum}; }
    bool isCardFramed() const { return sees("selected_icon.png"); }
    // The card shows its icon once; a second one is the copy under the finger.
    bool isCarrying(HumanType type) const { return count(unitCard(type).icon) == 2; }
    static int litStrips() {
        return static_cast<int>(std::ranges::count_if(battle().gamePlayGridLayer->getChildren(), [](const Node* node) {
            // Strips are told from the grid's other children by being visible and in this exact
            // translucent white. A free cell lights two of them.
            return node->isVisible() && node->getColor() == WHITE.withAlpha(100);
        }));
    }
};

TEST_F(BattleTouch, ADraggedUnitFadesInAndLightsOnlyFreeCells) {
    const char* icon = unitCard(HUMAN_SOLDIER).icon;
    down(card(HUMAN_SOLDIER));
    // The copy exists from the first touch but is transparent until the finger moves.
    EXPECT_EQ(find(icon).opacity, 0);
    move(cell(2, 0));
    EXPECT_EQ(find(icon).opacity, 255);
    EXPECT_EQ(litStrips(), 0) << "the hero stands there";
    move(cell(3, 4));
    EXPECT_EQ(litStrips(), 2);
    EXPECT_EQ(find(icon).at, cell(3, 4));

    up(cell(3, 4));
    ASSERT_NE(unitAt(3, 4), nullptr);
    EXPECT_EQ(unitAt(3, 4)->getZOrder(), 44);
    // The price of 100 is taken at once, while the label gets up to 2 seconds to follow.
    EXPECT_EQ(iron(), 900);
    EXPECT_EQ(litStrips(), 0);
    EXPECT_FALSE(isCarrying(HUMAN_SOLDIER) || isCardFramed());
    waitFor("900", 2);
}

TEST_F(BattleTouch, ADropOffTheGridOrOnATakenCellCostsNothing) {
    // Both margins are inside the field's rectangle but past the last column or row, so they
    // belong to no cell.
    const Vec2 rightMargin = field::origin() + Vec2{0.99 * field::width(), field::cellHeight()};
    const Vec2 topMargin = field::origin() + Vec2{field::cellWidth(), 0.99 * field::height()};
    for (const Vec2 point : {offGrid(), rightMargin, topMargin, cell(2, 0)}) {
        drag(card(HUMAN_SOLDIER), point);
        // The icon is still there right after the drop and must be gone, with the frame, a quarter
        // of a second later.
        EXPECT_TRUE(isCarrying(HUMAN_SOLDIER)) << "it flies back";
        wait(0.25);
        EXPECT_FALSE(isCarrying(HUMAN_SOLDIER) || isCardFramed());
    }
    EXPECT_EQ(iron(), 1000);

    // One unit in from the origin still counts as cell (0, 0), unlike the far margins.
    drag(card(HUMAN_SOLDIER), field::origin() + Vec2{1, 1});
    EXPECT_NE(unitAt(0, 0), nullptr) << "the near margins belong to their cells";
}

TEST_F(BattleTouch, ATappedCardWaitsForACellUntilAnotherTapPutsItDown) {
    // Three ways to give up a selection: the same card again, a spot off the grid and the hero's
    // cell. The tap on a free cell that follows must place nothing.
    for (const Vec2 second : {card(HUMAN_SOLDIER), offGrid(), cell(2, 0)}) {
        tap(card(HUMAN_SOLDIER));
        EXPECT_TRUE(isCardFramed());
        tap(second);
        tap(cell(0, 3));
        EXPECT_EQ(unitCount(), 0u);
    }
    tap(card(HUMAN_SOLDIER));
    // A tap on another card changes the selection instead of ending it.
    tap(card(HUMAN_ROAD_BLOCK));
    tap(cell(4, 8));
    ASSERT_EQ(unitCount(), 1u);
    EXPECT_EQ(unitAt(4, 8)->humanType, HUMAN_ROAD_BLOCK);
}

TEST_F(BattleTouch, EvenAShortDropOnTheGridEndsTheSelection) {
    // The first is placed, and the second finds the cell taken.
    const Vec2 cellEdge = cell(0, 2) - Vec2{0, 0.4 * field::cellHeight()};
    for (const HumanType type : {HUMAN_BLACK_COMMANDO, HUMAN_LAND_MINE}) {
        // The way is so short that the drag could be mistaken for a tap, which would leave the
        // card selected and let the tap on (4, 4) place a second unit.
        ASSERT_LT(card(type).distanceTo(cellEdge), 0.1 * screenWidth());
        drag(card(type), cellEdge);
        EXPECT_FALSE(isCardFramed());
        tap(cell(4, 4));
        EXPECT_EQ(unitCount(), 1u);
    }
}

TEST_F(BattleTouch, ACardCostsAllTheIronThereIsAndThenCoolsDown) {
    iron() = 150;
    step();
    // With 150 iron the card that costs 200 is dimmed.
    EXPECT_EQ(find("200").node->getParent()->getOpacity(), 180);
    drag(card(HUMAN_MORTAR_RANGER), cell(0, 0));
    // A price equal to all the iron is accepted, down to exactly 0.
    EXPECT_EQ(iron(), 0);

    // The card is still cooling at 34.5 seconds and ready at 35.
    wait(34.5);
    EXPECT_EQ(place(HUMAN_MORTAR_RANGER, 0, 1), nullptr);
    wait(0.5);
    EXPECT_NE(place(HUMAN_MORTAR_RANGER, 0, 1), nullptr);
}

TEST_F(BattleTouch, RefusedCardsBlinkAndAlwaysEndInTheirOwnColours) {
    // The labels are looked up once by their text and kept, since the counter's text changes with
    // the iron.
    const Node& counter = *find("1075").node;
    const Node& first = *find("150").node;
    const Node& second = *find("200").node;
    // One short of the cheaper card's 150, so both are refused.
    iron() = 149;
    // The second refusal falls at different moments of the first one's blink. If the colour of
    // that moment were kept as the label's own, it would stay red.
    for (const double gap : {0.12, 0.22, 0.52}) {
        tap(card(HUMAN_MORTAR_RANGER));
        wait(gap);
        if (gap < 0.2) {
            EXPECT_EQ(first.getColor().withAlpha(255), RED);
        }
        tap(card(HUMAN_NITRO_MINE));
        EXPECT_TRUE(sees("You need to collect more iron for this"));
        EXPECT_FALSE(isCardFramed());
        wait(1);
        EXPECT_EQ(counter.getColor(), WHITE);
        EXPECT_EQ(first.getColor(), BLACK);
        EXPECT_EQ(second.getColor(), BLACK);
    }
}

TEST_F(BattleTouch, APauseCancelsADrag) {
    down(card(HUMAN_SOLDIER));
    move(cell(1, 1));
    back();
    // The finger lifts while the game is paused, over a free cell, and must not place the unit
    // then or after the resume.
    up(cell(1, 1));
    back();
    EXPECT_FALSE(isCarrying(HUMAN_SOLDIER) || isCardFramed());
    EXPECT_EQ(litStrips(), 0);
    tap(cell(1, 1));
    EXPECT_EQ(unitCount(), 0u);
    // The cancelled drag has cost the card nothing: it can be used at once.
    EXPECT_NE(place(HUMAN_SOLDIER, 1, 1), nullptr);
}

TEST_F(BattleTouch, ASecondFingerNeitherTakesACardNorSpoilsTheDrag) {
    down(card(HUMAN_SOLDIER), 0);
    move(cell(1, 1), 0);
    for (const Vec2 point : {card(HUMAN_ROAD_BLOCK), cell(4, 4)}) {
        // Finger 1 touches another card and then a free cell while finger 0 still holds the
        // soldier.
        down(point, 1);
        up(point, 1);
    }
    up(cell(1, 1), 0);
    ASSERT_EQ(unitCount(), 1u);
    EXPECT_EQ(unitAt(1, 1)->humanType, HUMAN_SOLDIER);
}

TEST_F(BattleTouch, ABoostBeyondTheLastColumnDoesNotReachTheNextRow) {
    place(HUMAN_SOLDIER, 1, 0);
    tapPower(POWER_SINGLE_GUN_MAN);
    // Just past the end of row 0. If cells were numbered on from row to row, this spot would fall
    // on (1, 0), where the soldier stands.
    tap({screenWidth() - 2, cell(0, 8).y});
    EXPECT_EQ(settings().getInteger(key::powerCount(POWER_SINGLE_GUN_MAN)), 1);
    // The miss costs no boost but does end the selection, so the power has to be tapped again.
    EXPECT_FALSE(sees("selected_power_up_icon.png"));

    tapPower(POWER_SINGLE_GUN_MAN);
    tap(cell(1, 0));
    EXPECT_EQ(settings().getInteger(key::powerCount(POWER_SINGLE_GUN_MAN)), 0);
    EXPECT_FALSE(sees(powerUp(POWER_SINGLE_GUN_MAN).icon())) << "it was the last one";
}

TEST_F(BattleTouch, AGemPaysOnArrivalAndItsTouchPlacesNothing) {
    waitUntil([] { return !battle().arrayOfProducedIron.empty(); });
    wait(3);
    tap(card(HUMAN_SOLDIER));
    tap(gem(0));
    // The card is selected, but the gem takes the tap, so no unit is placed beneath it.
    EXPECT_EQ(unitCount(), 0u);
    EXPECT_NEAR(waitUntil([] { return iron() != 1000; }), 0.7, 0.04);
    EXPECT_EQ(iron(), 1025);

    waitUntil([] { return !battle().arrayOfProducedIron.empty(); });
    down(offGrid());
    // The finger comes down beside the grid and slides onto the gem without a new touch.
    move(gem(0));
    EXPECT_TRUE(battle().arrayOfProducedIron.empty()) << "a swipe collects too";
}

TEST_F(BattleTouch, TheHeroHoldsBothCellsWhileHeMoves) {
    tap(cell(2, 0));
    EXPECT_TRUE(battle().heroLayer->selectionSkeleton->isVisible());
    tap(cell(4, 5));
    // He has only just set out, yet his destination is already taken.
    EXPECT_EQ(place(HUMAN_SOLDIER, 4, 5), nullptr);
    moveHero(0, 0);
    // A move asked for on the way is dropped, not queued: he ends in (4, 5), and his old cell is
    // free for a unit.
    EXPECT_EQ(heroCell(), (field::Cell{4, 5})) << "the second move came during the first";
    EXPECT_EQ(battle().heroLayer->getZOrder(), 42);
    EXPECT_NE(place(HUMAN_SOLDIER, 2, 0), nullptr);
}

TEST_F(BattleTouch, TheHeroStaysAfterASecondTapADragOrATapOnATakenCell) {
    place(HUMAN_SOLDIER, 0, 0);
    moveHero(0, 0);
    // The first tap selects him and the second, on his own cell, puts him down again, so the tap
    // on (3, 3) has nobody to move.
    moveHero(2, 0);
    tap(cell(3, 3));
    drag(cell(2, 0), cell(3, 3));
    tap(cell(3, 3));
    wait(1);
    EXPECT_EQ(heroCell(), (field::Cell{2, 0}));
    EXPECT_FALSE(battle().heroLayer->selectionSkeleton->isVisible());
}

TEST_F(BattleTouch, TheDeadHeroKeepsHisCell) {
    // Taking off his full health kills him. His cell stays reserved for the rebirth, and the
    // refusal says so.
    battle().heroLayer->decreaseHeroHealth(battle().heroLayer->health);
    EXPECT_EQ(place(HUMAN_SOLDIER, 2, 0), nullptr);
    EXPECT_TRUE(sees("Place is reserved For Hero reborn"));
}

}  // namespace
}  // namespace qdr

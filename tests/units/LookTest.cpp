/*
 * Adds the units to the grid at each design size and checks, in fractions of the unit's own box,
 * that the skeleton stands near the bottom middle with the health bar just above it.
 */
#include "UnitsTest.h"

namespace qdr {
namespace {

class UnitLooks : public testing::WithParamInterface<Size>, public UnitsTest {
protected:
    UnitLooks() : UnitsTest(GetParam()) {}

    static void expectStandsInItsBoxUnderItsBar(const Unit& unit) {
        SCOPED_TRACE(unit.skeleton->getName());
        const auto [width, height] = unit.getContentSize();
        const Rect body = unit.skeleton->getBoundingBox();
        EXPECT_NEAR(body.center().x, width / 2, 0.3 * width);
        // The feet may lie between 5% below the box and 25% above its bottom edge.
        EXPECT_NEAR(body.y, 0.1 * height, 0.15 * height);
        // A hidden bar, such as the nitro mine's, has no position worth checking.
        if (!unit.healthBar->isVisible()) return;
        const Rect bar = unit.healthBar->getBoundingBox();
        EXPECT_NEAR(bar.center().x, width / 2, 0.2 * width);
        // The bar may overlap the head by 7% of the height or float up to 27% above it.
        EXPECT_NEAR(bar.y - (body.y + body.height), 0.1 * height, 0.17 * height);
    }
};

TEST_P(UnitLooks, EveryUnitStandsInItsCellUnderItsBar) {
    for (const UnitCard& card : UNIT_CARDS) expectStandsInItsBoxUnderItsBar(addHuman(card.type));
    for (const HeroType type : {HERO_SWORD, HERO_ARCHER, HERO_MAGIC}) expectStandsInItsBoxUnderItsBar(addHero(type));
    for (const ZombieType type : ZOMBIE_TYPES) expectStandsInItsBoxUnderItsBar(addZombie(type));
}

INSTANTIATE_TEST_SUITE_P(, UnitLooks, testing::ValuesIn(DESIGN_SIZES));

}  // namespace
}  // namespace qdr

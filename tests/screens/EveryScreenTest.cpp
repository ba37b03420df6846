/*
 * Runs the same checks on the hero, power-up and achievement screens at every design size: the
 * ways back to the map, the buttons' place, the survey offer and parts that must not overlap.
 * DESTINATIONS pairs each map button with the text that leads back, so a new row there takes a
 * screen through the first three tests.
 */
#include "app/Catalogue.h"
#include "screens/ScreenTest.h"

namespace qdr {
namespace {

struct Destination {
    const char* mapButton;
    const char* wayBack;
};

constexpr std::array DESTINATIONS{
    Destination{"map_hero_button.png", "CONTINUE"},
    Destination{"map_power_ups_button.png", "BACK"},
    Destination{"map_reward_button.png", "BACK"},
};

class EveryScreen : public ScreenTest, public testing::WithParamInterface<Size> {
protected:
    EveryScreen() : ScreenTest(GetParam()) {}

    // Earlier events are dropped first, so the tap's call to Java must be the only one. The offer
    // has to be gone afterwards.
    void takeTheSurvey() {
        wait(1);
        forgetEvents();
        tapImage("btn_take_survey.png");
        EXPECT_EQ(takeJavaCalls(), Strings{"showUnomerBigSurvey|QDR_V2_HEAVY_SURVEY"});
        EXPECT_FALSE(sees("unomer_ad_bg.jpg"));
    }
};

TEST_P(EveryScreen, LeadsBackByItsButtonAndByTheBackKey) {
    for (const Destination& screen : DESTINATIONS) {
        for (const bool byKey : {false, true}) {
            openFromMap(screen.mapButton);
            // Releasing any other key must not leave the screen, which the next line confirms.
            director().handleKeyRelease(BACK_KEY + 1);
            ASSERT_FALSE(isOnMap()) << screen.mapButton;
            byKey ? back() : tapText(screen.wayBack);
            // Leaves time for the change of screen before the map is looked for.
            wait(0.7);
            ASSERT_TRUE(isOnMap()) << screen.mapButton;
        }
    }
    back();
    EXPECT_TRUE(isHome());
}

TEST_P(EveryScreen, KeepsItsButtonsOnTheScreen) {
    for (const Destination& screen : DESTINATIONS) {
        openFromMap(screen.mapButton);
        for (const SeenNode& seen : see()) {
            // Only images named as buttons are checked, and only against the left and right edges.
            if (!seen.name.starts_with("btn_")) continue;
            EXPECT_TRUE(seen.box.x >= 0 && seen.box.right() <= screenWidth()) << screen.mapButton << ' ' << seen.name;
        }
    }
}

TEST_P(EveryScreen, OffersASurveyThatIsReady) {
    EXPECT_FALSE(sees("unomer_ad_bg.jpg"));
    setJavaResult("getUnomerBigSurveyStatus", READY_SURVEY);
    // The game started without a survey, so it is launched again with the new status in place.
    relaunch();
    takeTheSurvey();
    for (const Destination& screen : DESTINATIONS) {
        SCOPED_TRACE(screen.mapButton);
        openFromMap(screen.mapButton);
        takeTheSurvey();
    }
}

TEST_P(EveryScreen, HeroStatBarsLeaveTheButtonsClear) {
    settings().setInteger(key::unlocked(HERO_ARCHER), 1);
    openFromMap("map_hero_button.png");
    // Without this count the loops below would pass even if no bar were found.
    ASSERT_EQ(count("loader_gray.png"), 9);
    for (const SeenNode& bar : findAll("loader_gray.png")) {
        for (const SeenNode& button : findAll("btn_green.png")) EXPECT_FALSE(bar.box.intersects(button.box));
    }
}

TEST_P(EveryScreen, ShopDescriptionsLeaveThePriceClear) {
    openFromMap("map_power_ups_button.png");
    for (const PowerUp& power : POWER_UPS) {
        // Types count from 1, so the first power-up scrolls to 0 percent and the last to 100, with
        // equal steps between.
        findNode<ScrollView>()->scrollToPercentVertical(100.f * (power.type - 1) / (POWER_UPS.size() - 1), 0);
        step();
        // The tap selects the power-up, so that its own description is the one compared with the
        // price button.
        tapText(power.title);
        // A line's box has a little room below its letters.
        EXPECT_GT(find(power.description).box.y + 5, find("btn_green.png").box.top()) << power.title;
    }
}

INSTANTIATE_TEST_SUITE_P(DesignSizes, EveryScreen, testing::ValuesIn(DESIGN_SIZES));

}  // namespace
}  // namespace qdr

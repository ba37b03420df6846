/*
 * Fills the victory popup from a table indexed by level, or with a gold bonus where the table has
 * no entry. Both ways end in one layout routine that takes a header, a picture and two texts. The
 * constructor also starts the gold count and, when it is due, puts the rating popup on top. The
 * continue button then either opens the next guided battle at once or adds the gift popup over
 * this one.
 */
#include "overlays/NewHumanUnlockPopUpLayer.h"

#include <algorithm>

#include "app/Catalogue.h"
#include "app/Common.h"
#include "app/RateUsPopUp.h"
#include "app/Settings.h"
#include "app/Widgets.h"
#include "battle/GamePlayLayer.h"
#include "overlays/GameOverRewardLayer.h"
#include "overlays/TutorialLayer.h"

namespace qdr {
namespace {

// Three words, of which the middle one is coloured. Places are fractions of the box's width.
struct Header {
    const char* first;
    const char* middle;
    Color middleColor;
    double middlePlace;
    const char* last;
    double lastPlace;
};

constexpr Color LEAF_GREEN{96, 157, 1};
// The places depend on the length of the middle word: UNIT stands at 0.41 with the last word at
// 0.62, while the longer ENEMY needs 0.43 and 0.65.
constexpr Header UNIT{"NEW", "UNIT", LEAF_GREEN, 0.41, "UNLOCKED !", 0.62};
constexpr Header ENEMY{"NEW", "ENEMY", RED, 0.43, "UNLOCKED !", 0.65};
constexpr Header BONUS{"GOLD", "BONUS", LEAF_GREEN, 0.43, "CONGRATS !", 0.65};

struct Newcomer {
    // Held by reference, so a header must live as long as the table, as the constants above do.
    const Header& header;
    const char* name;
    const char* skeleton;
    const char* animation;
    double scale;
    const char* description;
};

// One for each level from the first guided battle on. The levels after these bring gold.
constexpr std::array NEWCOMERS{
    Newcomer{UNIT, "Gem Miner", "skeleton_iron_miner", "animation", 0.9,
             "Helps you produce gems faster. Cannot attack."},
    Newcomer{UNIT, "Ivan ( hero )", "hero_commando", "stand", 0.47,
             "Ivan, your first hero unlocked ! Ill tempered and attacks anyone who gets too close."},
    Newcomer{ENEMY, "Hammer Zombie", "zombie_miner", "walk", 1,
             "High hit points. Equipped with hammer their attack is also high."},
    Newcomer{ENEMY, "Bomb Zombie", "zombie_bomb", "walk", 1,
             "These zombies are suicide bombers. Dont let them get too close."},
    Newcomer{UNIT, "Mortar Ranger", "human_mortar", "stand", 0.8,
             "Fires rockets.Very effective against heavy enemy units."},
    Newcomer{ENEMY, "Shell thrower", "zombie_mortar", "walk", 1,
             "Shoots with heavy gun. Kill them fast or they will clean your army."},
    Newcomer{UNIT, "Black Commando", "black_commando", "stand", 0.3, "Very heavy damage. Takes some time to reload"},
    Newcomer{UNIT, "Landmine", "skeleton_landmine", "stand", 0.8, "Gives heavy damage on exploding."},
    Newcomer{UNIT, "Road Block", "road_block", "stand", 1,
             "Wooden roadblocks, with electric fencing. Very good for defense"},
    Newcomer{ENEMY, "Sumo Zombie", "zombie_mota", "walk", 0.8,
             "Heavy. Mighty. Dangerous. Dont let these big guys come too near."},
    Newcomer{UNIT, "Anti-air gun", "antiaircraftgun", "stand", 0.4, "Attacks only air units. But very effective."},
    Newcomer{ENEMY, "Sky Bombers", "zombie_air_bomber", "walk", 0.8, "Cant be attacked only by anti aircraft guns "},
    Newcomer{UNIT, "Nitro mine", "skeleton_icemine", "stand", 0.8, "Will freeze anything on land."},
};

// The guided battles pay nothing, but show this.
constexpr int GUIDED_GOLD_FIGURE = 100;

void present(Sprite& box, const Header& header, const Ref<Node>& picture, std::string name, std::string description) {
    addLabel(box, header.first, 40, box.pointAt(0.3, 0.87), BEIGE);
    addLabel(box, header.middle, 40, box.pointAt(header.middlePlace, 0.87), header.middleColor);
    addLabel(box, header.last, 45, box.pointAt(header.lastPlace, 0.87), BEIGE);

    Sprite* frame = box.addChildAt(Sprite::create("unlock_unit_bg.png"), box.pointAt(0.21, 0.42));
    // The point is near the frame's lower edge, and the picture hangs on it by its own anchor. A
    // picture that is to stand there needs its anchor at the bottom, which is why presentBonus
    // moves that of the bag.
    frame->addChildAt(picture, frame->pointAt(0.5, 0.05));

    Sprite* plate = box.addChildAt(Sprite::create("unlock_unit_desc_bg.png"), box.pointAt(0.68, 0.42));
    const auto [width, height] = plate->getContentSize();
    addLabel(*plate, std::move(name), 50, plate->pointAt(0.5, 0.78), GOLD);
    // Long descriptions wrap inside 80% of the plate's width and 60% of its height.
    addLabel(*plate, std::move(description), 30, plate->pointAt(0.5, 0.35), WHITE)
        ->setTextBox({0.8 * width, 0.6 * height}, HAlign::Left, VAlign::Center);
}

void presentNewcomer(Sprite& box, const Newcomer& newcomer) {
    const std::string files = newcomer.skeleton;
    const auto figure = Common::getSkeletonAnimationObject(files + ".json", files + ".atlas", newcomer.animation, 0.5,
                                                           {}, {400, 200}, true);
    // The size follows the screen, and the newcomer's own factor corrects it. At a screen height
    // of 1000 the Black Commando gets 1.7 * 0.3 = 0.51.
    figure->setScale(screenHeight() * 0.0017 * newcomer.scale);
    present(box, newcomer.header, figure, newcomer.name, newcomer.description);
}

void presentBonus(Sprite& box, int gold) {
    const auto bag = Sprite::create("potli.png");
    bag->setAnchor({0.5, 0});
    present(box, BONUS, bag, "Bonus Gold !", formatted("Congrats ! You have been awarded %d bonus gold.", gold));
}

}  // namespace

NewHumanUnlockPopUpLayer::NewHumanUnlockPopUpLayer(int level, int earnedGold)
    : Creatable("victory_text.png", 0.39), level(level) {
    addGoldLabel("000");
    // Below level 1 earnedGold is ignored and the count runs to 100.
    countGoldTo(level < 1 ? GUIDED_GOLD_FIGURE : earnedGold, 100);
    // The first guided level has index 0 and shows the Gem Miner; index 13 is past the table and
    // shows the bonus. The index is unsigned, so a level before the first guided one wraps round
    // to a huge number and also falls through to the bonus instead of reading before the array.
    if (const std::size_t index = level - FIRST_GUIDED_LEVEL; index < NEWCOMERS.size()) {
        presentNewcomer(*giftBox, NEWCOMERS[index]);
    } else {
        presentBonus(*giftBox, bonusGoldForLevel(level));
    }
    addToBottomBar(
        makeTextButton(GREEN_BUTTON, "CONTINUE", [this](MenuItemImage& button) { btnContinueclicked(button); }), 0.73);
    if (isRateUsDue()) makeRateUsPopUp();
}

bool NewHumanUnlockPopUpLayer::onTouchBegan(const Touch&) {
    logDebug("DEBUG::New Human Touch Began");
    return true;
}

void NewHumanUnlockPopUpLayer::onTouchEnded(const Touch&) {
    logDebug("DEBUG::New Human Touch Ended");
}

bool NewHumanUnlockPopUpLayer::isRateUsDue() const {
    // Three things must hold: the offer is switched on, the level is in the list, and this level
    // has had no answer yet.
    return settings().getBool(key::RATE_US_OFFERED) && std::ranges::count(RATE_US_LEVELS, level) > 0 &&
           !settings().getBool(key::rateUsShownOnLevel(level));
}

void NewHumanUnlockPopUpLayer::makeRateUsPopUp() {
    const auto onAnswer = [this](bool isSure) {
        // Stored on the answer and not on showing, so a popup that goes unanswered is still due.
        // Either answer settles the matter, but for this level alone.
        settings().setBool(key::rateUsShownOnLevel(level), true);
        Common::logFlurryEventWithParameters(formatted("RATEUS_%d", level), isSure ? "SURE" : "NOT_NOW",
                                             "RATE_US_ANALYTICS");
    };
    addChild(RateUsPopUp::create(onAnswer), 10);
}

void NewHumanUnlockPopUpLayer::btnContinueclicked(MenuItemImage& button) {
    // A second tap would replace the scene twice or add a second gift popup.
    button.setEnabled(false);
    Common::safeRelease(Common::arrayOfWeapon);
    // While lessons remain, the gifts are skipped. A missing lesson number counts as 1. A stored
    // 4, which is ALL_LESSONS_DONE, leads to the gifts even with TUTORIAL_ON set.
    if (settings().getBool(key::TUTORIAL_ON) &&
        settings().getInteger(key::TUTORIAL_LEVEL, 1) <= TutorialLayer::HERO_LESSON) {
        director().replaceScene(_GamePlayLayer::createScene());
    } else {
        addChild(GameOverRewardLayer::create(level));
    }
    Common::logFlurryEventWithParameters("CONTINUE_CLICK", formatted("Continue_%d", level),
                                         formatted("DEMO_%d_END_CONTINUE_BTN_CLICK", level));
}

}  // namespace qdr

/*
 * Puts a button on the battle layer for each power in stock and carries out what a click on one
 * buys. A click goes through clickonSpecialPowerMenuItem to usePower, whose result decides whether
 * the stock falls at once. Single boosts take a second step: the click only marks the button in
 * selectedPowerItem, and useArmedPower spends the power if the next touch lands on a matching
 * unit. The last part runs the level 1 hint, which holds the battle still until a power is
 * clicked.
 */
#include <algorithm>

#include "app/Common.h"
#include "app/Settings.h"
#include "app/StoryTeller.h"
#include "app/Widgets.h"
#include "battle/GamePlayLayer.h"

namespace qdr {
namespace {

constexpr int GEM_PACK_IRON = 100;
constexpr std::size_t ZOMBIES_FOR_POWER_HINT = 3;

// A power that waits for a tap on one unit.
struct SingleBoost {
    SpecialPowerType power;
    HumanType unit;
    const char* unitName;
    const char* logName;
};

// Each row ties a power to the one unit type that can take it. The powers that leave the switch in
// usePower by break need a row here, because singlePowerUpBoostClick uses the lookup's result
// without a null check.
constexpr std::array SINGLE_BOOSTS{
    SingleBoost{POWER_SINGLE_CREATOR, HUMAN_GEM_MINER, "Gem Miner", "creator"},
    SingleBoost{POWER_SINGLE_GUN_MAN, HUMAN_SOLDIER, "Soldier", "gun man"},
    SingleBoost{POWER_HUMAN_MORTAR, HUMAN_MORTAR_RANGER, "Mortar Ranger", "catapault"},
};

// Gives null for a power that isn't in the table, which is how checkAndPlacePowerOnHumans tells
// that the last click was not a single boost.
const SingleBoost* findSingleBoost(SpecialPowerType power) {
    const auto* found = std::ranges::find(SINGLE_BOOSTS, power, &SingleBoost::power);
    return found == SINGLE_BOOSTS.end() ? nullptr : found;
}

}  // namespace

void _GamePlayLayer::addPowerBar() {
    const double scale = 0.00035 * screenWidth();
    selectedPowerUpIcon = addChild(Sprite::create("selected_power_up_icon.png"), 2);
    selectedPowerUpIcon->setScale(scale);
    selectedPowerUpIcon->setColor(GREEN);
    selectedPowerUpIcon->setVisible(false);

    specialPowerMenu = addChild(Menu::create(), 1);
    double x = 0.02 * screenWidth();
    for (const PowerUp& power : POWER_UPS) {
        // A power with no stock is skipped before x moves on, so the buttons stay packed without a
        // gap.
        if (settings().getInteger(key::powerCount(power.type)) <= 0) continue;
        Node* button = specialPowerMenu->addChild(SpecialPowerMenuItem::create(
            power, [this](SpecialPowerMenuItem& item) { clickonSpecialPowerMenuItem(item); }));
        button->setScale(scale);
        // The box is read after scaling, so it has the size on screen. x is the button's left edge
        // and the position its centre: a box 100 wide with x at 20 is centred at 70, and the next
        // one starts at 125.
        const Rect box = button->getBoundingBox();
        button->setPosition({x + box.width / 2, screenHeight() - box.height / 2});
        x += 1.05 * box.width;
    }
}

void _GamePlayLayer::clickonSpecialPowerMenuItem(SpecialPowerMenuItem& item) {
    logDebug("Click on Special power icon");
    if (isDecided()) return;
    if (selectedLevel == 1) endPowerHint();
    logDebug("Click on special power menu item image");
    logDebug("VAlue :: %d", item.getCountValue());
    // Must be set before usePower, since singlePowerUpBoostClick reads the button's position from
    // it. It stays set after an immediate power too; the next touch then finds no single boost for
    // it and just clears it.
    selectedPowerItem = &item;
    // Stock is paid only for a power that took effect. A refused click or a single boost returns
    // false and costs nothing here.
    if (usePower(item.powerType)) item.updateCounterValue(-1);
}

// Returns true when the power has been used and one piece of stock must go, and false when it was
// refused or still waits for a unit.
bool _GamePlayLayer::usePower(SpecialPowerType type) {
    // Shared guard for the attacks that need a target: with no zombies on the field the player
    // gets a message and keeps the power.
    const auto onZombies = [this](void (_GamePlayLayer::*attack)()) {
        if (arrayOfZombies.empty()) return refuse("There are no zombies");
        (this->*attack)();
        return true;
    };
    switch (type) {
        case POWER_HERO_HEALTH:
            return heroHealthPack();
        case POWER_HUMANS_HEALTH:
            return allHumansHealthPack();
        case POWER_AIR_STRIKE:
            return onZombies(&_GamePlayLayer::airStrike);
        case POWER_GUN_MAN:
            return gunManHumansBoostPack();
        case POWER_CREATOR:
            return creatorHumansBoostPack();
        case POWER_FREEZE:
            return onZombies(&_GamePlayLayer::freezePower);
        case POWER_NUCLEAR:
            return onZombies(&_GamePlayLayer::nuclearMissileAttack);
        case POWER_BOOMER_STRIKE:
            return onZombies(&_GamePlayLayer::boomerStrike);
        case POWER_GEM:
            logDebug("CLICK ON GEMS POWER");
            addIron(GEM_PACK_IRON);
            return true;
        case POWER_SINGLE_CREATOR:
        case POWER_SINGLE_GUN_MAN:
        case POWER_HUMAN_MORTAR:
            // Only the single boosts get past the switch; the other cases return from inside it.
            break;
    }
    // It is used up only when a unit takes it.
    singlePowerUpBoostClick(type);
    return false;
}

// The constant false lets a caller show the reason and report an unused power in one return
// statement.
bool _GamePlayLayer::refuse(const std::string& reason) {
    errorMessageLayer->showRefusal(reason);
    return false;
}

bool _GamePlayLayer::heroHealthPack() {
    // Without a live hero the click fails without a message.
    if (!hasLiveHero()) return false;
    if (heroLayer->health == heroLayer->maxHealth) return refuse("Hero health already full.");
    heroLayer->heal(0.3f);
    heroLayer->showPowerGlow(1);
    return true;
}

bool _GamePlayLayer::allHumansHealthPack() {
    for (Humans* unit : arrayOfHumans) unit->heal(0.1f);
    // Healing comes first because the loop does nothing on an empty list; the same emptiness then
    // decides between success and the refusal.
    return !arrayOfHumans.empty() || refuse("You need to build some unit before using this power up");
}

bool _GamePlayLayer::gunManHumansBoostPack() {
    return boostAll(HUMAN_SOLDIER) || refuse("You need to build some soldier before using this power up");
}

bool _GamePlayLayer::creatorHumansBoostPack() {
    return boostAll(HUMAN_GEM_MINER) || refuse("You need to build some miner before using this power up");
}

// Returns whether at least one unit of the type is on the field. If there is none, the loop has
// changed nothing, and the caller can refuse without undoing anything.
bool _GamePlayLayer::boostAll(HumanType type) {
    for (Humans* unit : arrayOfHumans) {
        if (unit->humanType == type) boost(*unit);
    }
    return checkHumanTypeAvailableOnGamePlayOrNot(type);
}

void _GamePlayLayer::boost(Humans& unit) {
    if (unit.humanType == HUMAN_GEM_MINER) unit.creatorBoost();
    if (unit.humanType == HUMAN_SOLDIER) unit.gunmanBoost();
    if (unit.humanType == HUMAN_MORTAR_RANGER) unit.catapaultBoost();
}

bool _GamePlayLayer::checkHumanTypeAvailableOnGamePlayOrNot(HumanType type) const {
    return std::ranges::any_of(arrayOfHumans, [=](const Humans* unit) { return unit->humanType == type; });
}

void _GamePlayLayer::singlePowerUpBoostClick(SpecialPowerType type) {
    // The type must have a row in SINGLE_BOOSTS, or this dereferences null.
    const SingleBoost& single = *findSingleBoost(type);
    if (checkHumanTypeAvailableOnGamePlayOrNot(single.unit)) {
        selectedPowerUpIcon->setPosition(selectedPowerItem->getPosition());
        selectedPowerUpIcon->setVisible(true);
        errorMessageLayer->showHint(formatted("Tap on any %s unit to boost it", single.unitName));
    } else {
        // The refused button stays in selectedPowerItem until the next touch, which also clears
        // the message.
        refuse(formatted("You need to build %s before using this power up", single.unitName));
    }
    logDebug("CLICK ON SINGLE %s POWER", single.logName);
}

// The first touch on the field after a power's click either applies a single boost or drops it.
void _GamePlayLayer::useArmedPower(Vec2 point) {
    // The boost has to come before the reset, because it reads the power from selectedPowerItem.
    checkAndPlacePowerOnHumans(gamePlayGridLayer->getCellAt(point), point);
    selectedPowerItem = nullptr;
    errorMessageLayer->resetErrorMsgLabelArray();
    selectedPowerUpIcon->setVisible(false);
}

void _GamePlayLayer::checkAndPlacePowerOnHumans(const GamePlayGrid* cell, Vec2 point) {
    const SingleBoost* single = findSingleBoost(selectedPowerItem->powerType);
    // A touch outside the grid, on an empty cell or on another unit type ends here with the stock
    // untouched. The caller disarms the power either way, so a missed tap means clicking the
    // button again.
    if (!single || !cell || point.x <= 0 || point.y <= 0 || cell->occupantType != single->unit) return;
    // The delayed payment for a single boost; usePower returned false for it at the click.
    selectedPowerItem->updateCounterValue(-1);
    boost(*cell->occupantHuman);
}

void _GamePlayLayer::showPowerHintIfDue() {
    // Only a power's button ends the hint, and after a loss even that does nothing.
    if (selectedLevel != 1 || isPowerHintShown || isGameOver || !specialPowerMenu ||
        std::ranges::none_of(specialPowerMenu->getChildren(), &Node::isVisible)) {
        return;
    }
    // The hint waits for at least three zombies, and for a player who has collected the first gift
    // but not used it.
    if (arrayOfZombies.size() < ZOMBIES_FOR_POWER_HINT || settings().getBool(key::FIRST_GIFT_USED) ||
        !settings().getBool(key::FIRST_GIFT_COLLECTED)) {
        return;
    }
    // Set before the hint is built, so that later calls stop at the first check and it appears
    // once for this layer.
    isPowerHintShown = true;
    // The pointer comes first because holdForPowerHint resumes the box and arrow that it creates.
    showPointerOnSpecialPowerUp();
    holdForPowerHint();
}

void _GamePlayLayer::showPointerOnSpecialPowerUp() {
    // Lifts the buttons over the dark layer at 100, so that they aren't dimmed with the rest of
    // the battle.
    specialPowerMenu->setZOrder(101);
    powerHintBlackLayer = addChild(LayerColor::create(BLACK.withAlpha(180)), 100);
    StoryTeller* sergeant = addChild(StoryTeller::create(), 101);
    sergeant->say("You are under serious attack. Time to use power up.");
    sergeant->riseIntoView();
    powerHintBox = sergeant;
    powerHintArrow = addChild(makeHelpArrow(screenPoint(0.12, 0.7), -30), HELP_ARROW_Z_ORDER);
}

void _GamePlayLayer::holdForPowerHint() {
    // The hold has to precede the loop, which wakes just the nodes needed for the hint.
    holdStill();
    // The menu runs on too, so that a click that was on its way still arrives.
    for (Node* node : std::initializer_list<Node*>{powerHintBox, powerHintArrow, specialPowerMenu}) {
        Common::resumeActionAndSchedulerForNode(*node);
    }
}

// The first click on any power in level 1 answers the hint for good, shown or not.
void _GamePlayLayer::endPowerHint() {
    settings().setBool(key::FIRST_GIFT_USED, true);
    // No box means that the hint isn't up, so there is nothing to remove or resume.
    if (!powerHintBox) return;
    for (Node** node : {&powerHintBlackLayer, &powerHintBox, &powerHintArrow}) {
        // Each pointer is nulled as its node goes, so that a later click stops at the check above
        // and doesn't remove the nodes twice.
        std::exchange(*node, nullptr)->removeFromParent();
    }
    Common::resumeActionAndSchedulerForNode(*this);
}

}  // namespace qdr

/*
 * Runs the card bar of a battle, from the empty slots to the unit that a card puts on the grid.
 * Slots, card sprites, types and affordability flags are parallel lists, and a card's tag is its
 * index in them. A picked card is held in `selectedHumanIcon` until `placeHumanOnGrid` either pays
 * for a unit and starts the card's cooldown or sends the dragged picture back. In a guided battle
 * the tutorial layer chooses the cards and is told of each successful placement.
 */
#include "app/Common.h"
#include "app/Settings.h"
#include "app/Widgets.h"
#include "battle/GamePlayLayer.h"
#include "overlays/TutorialLayer.h"

namespace qdr {
namespace {

constexpr const char* CARD_IMAGE = "human_4.png";
// Lets `refuseCard` find the price among the card's children.
constexpr int PRICE_LABEL_TAG = 7330;

std::vector<HumanType> unlockedTypes() {
    std::vector<HumanType> types;
    for (const UnitCard& card : UNIT_CARDS) {
        if (settings().getInteger(key::unlocked(card.type)) == 1) types.push_back(card.type);
    }
    return types;
}

}  // namespace

void _GamePlayLayer::initUnlockHumanCount() {
    unlockHumanCount = unlockedTypes().size();
}

// Outside the guided battles the slots must already have been drawn for the same unlocked types,
// since `addHumanOnHumanGrid` indexes them unchecked. A guided battle brings its own cards, so the
// count is replaced and the slots are drawn here.
void _GamePlayLayer::fillCardBar() {
    const std::vector<HumanType> types = tutorialLayer ? tutorialLayer->cards() : unlockedTypes();
    if (tutorialLayer) {
        unlockHumanCount = types.size();
        drawBlankHumanGrid();
    }
    for (const HumanType type : types) addHumanOnHumanGrid(type);
}

void _GamePlayLayer::drawBlankHumanGrid() {
    double x = 0.07 * screenWidth();
    for (std::size_t i = 0; i < unlockHumanCount; ++i) {
        GamePlayGrid* slot = addChildAt(GamePlayGrid::create(CARD_IMAGE), {x, 0.05 * screenHeight()}, 2);
        slot->scaleToWidth(0.1 * screenWidth());
        // Limits the height so that six cards would fit into 0.7 of the screen. On a 1136x640
        // design the limit is 74.67: a card that would be taller gets a height of 74, another a
        // width of 113.
        if (6 * slot->getBoundingBox().height > 0.7 * screenHeight()) {
            slot->scaleToHeight(std::floor(0.7 * screenHeight() / 6));
        } else {
            slot->scaleToWidth(std::floor(0.1 * screenWidth()));
        }
        slot->setColor(BLACK);
        slot->setOpacity(100);
        arrayOfHumanGridSlots.push_back(slot);
        // The step is taken from the final size and leaves a gap of 3 percent.
        x += 1.03 * slot->getBoundingBox().width;
    }
    selectedIconSprite = addChild(Sprite::create("selected_icon.png"), 3);
    selectedIconSprite->setVisible(false);
}

void _GamePlayLayer::addHumanOnHumanGrid(HumanType type) {
    // The number of cards so far is the next free index, so cards fill the slots from left to
    // right.
    const std::size_t index = selectedHumanSprites.size();
    arrayOfHumanGridSlots[index]->isOccupied = true;
    Sprite* card = arrayOfHumanGridSlots[index]->addChild(Sprite::create(CARD_IMAGE), 2);
    card->setAnchor({0, 0});
    // The way back from a picked sprite to its type; `placeHumanOnGrid` depends on it.
    card->setTag(static_cast<int>(index));

    Label* price = addLabel(*card, std::to_string(HUMAN_IRON_COST(type)), 30, card->pointAt(0.8, 0.2), BLACK, 3);
    price->setTextBox({0.07 * screenWidth(), 0.1 * screenHeight()}, HAlign::Center, VAlign::Center);
    price->setTag(PRICE_LABEL_TAG);
    card->addChildAt(Sprite::create(unitCard(type).icon), card->pointAt(0.35, 0.45))
        ->scaleToHeight(card->getContentSize().height);

    // These three lists must grow together, or a tag would lead to the wrong entry.
    selectedHumanSprites.push_back(card);
    selectedHumanTypes.push_back(type);
    selectedHumanAffordable.push_back(true);
}

// Must run again whenever the iron changes. Iron equal to the cost is enough: a card for 50 is at
// full opacity with 50 iron and dimmed with 49.
void _GamePlayLayer::refreshCardAffordability() {
    for (std::size_t i = 0; i < selectedHumanSprites.size(); ++i) {
        selectedHumanAffordable[i] = HUMAN_IRON_COST(selectedHumanTypes[i]) <= Common::ScoreOfProducedIronCollected;
        selectedHumanSprites[i]->setOpacity(selectedHumanAffordable[i] ? 255 : 180);
    }
}

void _GamePlayLayer::refuseCard(const Sprite& card) {
    errorMessageLayer->showRefusal("You need to collect more iron for this");
    // A blink that is under way is ended first, or it would leave a label red.
    if (priceLabelToBlink) showIronShortage(false);
    unschedule(&_GamePlayLayer::insufficientIronAnimation);
    // Changed only now, because the reset above still had to reach the label of the card refused
    // before.
    priceLabelToBlink = card.getChildByTag(PRICE_LABEL_TAG);
    schedule(&_GamePlayLayer::insufficientIronAnimation, 0.1, 5);
}

void _GamePlayLayer::insufficientIronAnimation(float) {
    // The opacity doubles as the blink's memory: 255 means normal colours, so red comes next, and
    // 254 means red. The difference of one cannot be seen.
    showIronShortage(ironCountLabel->getOpacity() == 255);
}

void _GamePlayLayer::showIronShortage(bool isRed) {
    ironCountLabel->setColor(isRed ? RED : WHITE);
    priceLabelToBlink->setColor(isRed ? RED : BLACK);
    ironCountLabel->setOpacity(isRed ? 254 : 255);
    priceLabelToBlink->setOpacity(isRed ? 254 : 255);
}

// Uses up the pick, whether or not the unit is placed.
void _GamePlayLayer::placeHumanOnGrid(GamePlayGrid& cell) {
    if (!selectedHumanIcon) return;
    // The tag is the card's index, which gives the type.
    const HumanType type = selectedHumanTypes[selectedHumanIcon->getTag()];
    if (!cell.isOccupied) {
        playClick();
    } else if (heroLayer && cell.occupantType == heroLayer->heroType && !heroLayer->isAlive) {
        errorMessageLayer->showRefusal("Place is reserved For Hero reborn", 45);
    }

    // The iron is checked here as well, at the moment of payment, so a unit is never placed on
    // credit.
    if (cell.isOccupied || Common::ScoreOfProducedIronCollected < HUMAN_IRON_COST(type)) {
        sendDragImageBack();
    } else {
        addIron(-HUMAN_IRON_COST(type));
        createAndPlaceHuman(type, cell);
        hideHumanImageToDrag();
        startCooldown(*selectedHumanIcon, HUMAN_CARD_COOLDOWN(type));
        if (tutorialLayer) {
            withdrawTarget();
            tutorialLayer->humanIsPlacedSuccessfullyOnGrid();
        }
    }
    // Cleared last, because both `sendDragImageBack` and `startCooldown` above still need the
    // picked card.
    selectedHumanIcon = nullptr;
}

// Neither charges iron nor checks the cell; the caller must have done both.
void _GamePlayLayer::createAndPlaceHuman(HumanType type, GamePlayGrid& cell) {
    const Ref<Humans> unit = Humans::create(type);
    // The draw order falls from 50 in row 0 to 42 in row 4.
    gamePlayGridLayer->addChildAt(unit, field::centerOf({cell.rowNum, cell.columnNum}), field::unitZOrder(cell.rowNum));
    unit->battle = this;
    unit->rowNum = cell.rowNum;
    unit->columnNum = cell.columnNum;
    arrayOfHumans.push_back(unit);
    // Marks the cell as taken, which is what turns away the next unit dropped on it.
    cell.occupy(type, unit);

    if (type == HUMAN_GEM_MINER) unit->produceIronAfter(tutorialLayer ? 1 : 4);
    if (type == HUMAN_LAND_MINE) unit->activationActionOnMine();
}

// Covers the card with a dark shade whose height alone shrinks: a quarter of the way through, 75
// percent is left. The card stays in `arrayOfDisableHumans` until the shade is gone. The callback
// holds the card by reference, so the card must live as long as its shade.
void _GamePlayLayer::startCooldown(Sprite& card, float seconds) {
    ProgressTimer* shade = card.addChildAt(ProgressTimer::create(CARD_IMAGE), card.pointAt(0.5, 0.5));
    shade->setMidpoint({0.5, 1});
    shade->setBarChangeRate({0, 1});
    shade->setColor(BLACK);
    shade->setOpacity(150);
    arrayOfDisableHumans.push_back(&card);
    shade->runAction(sequence(tween(seconds, [shade](float progress) { shade->setPercentage(100 * (1 - progress)); }),
                              call([this, &card] { removeHumanFromDisableArray(card); }), removeSelf()));
}

void _GamePlayLayer::sendDragImageBack() {
    if (!selectedHumanIcon) return;
    // Ends a flight still under way, so that its closing call cannot hide the picture during this
    // one.
    humanImageToDrag->stopAllActions();
    // Flies to the slot's position, because the card's own is relative to the slot.
    humanImageToDrag->runAction(
        sequence(moveTo(0.2, selectedHumanIcon->getParent()->getPosition()), call([this] { hideHumanImageToDrag(); })));
}

}  // namespace qdr

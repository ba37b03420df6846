/*
 * Turns touches into picks and placements of unit cards and the hero, by dragging or by two taps.
 * beginTouch first settles an armed power, then picks a card or the hero, or else completes an
 * earlier pick on the touched cell. The finger's id leads to its carried sprite in
 * dictionaryOfDraggedSprite, and that sprite's tag tells endTouch how to release it. tappedObject
 * holds the pick itself and can outlast the touch, which is what makes the second tap work.
 */
#include <algorithm>

#include "app/Common.h"
#include "battle/GamePlayLayer.h"
#include "overlays/TutorialLayer.h"

namespace qdr {
namespace {

// In screen widths. A touch that travels no further than this is a tap.
constexpr double DRAG_DISTANCE = 0.1;

}  // namespace

// Takes a point in the grid layer's coordinates. Callers that use the result of getCellAt without
// a null check must ask here first.
bool _GamePlayLayer::isLocationValidOnGridLayer(Vec2 point) {
    return point.x > 0 && point.y > 0 && point.x < (1 - field::MARGIN) * field::width() &&
           point.y < (1 - field::MARGIN) * field::height() && field::cellAt(point).isOnGrid();
}

void _GamePlayLayer::onTouchesBegan(std::span<const Touch> touches) {
    if (!isGameStarted || isLevelCompleted) return;
    // A lesson follows one finger only.
    for (const Touch& touch : tutorialLayer ? touches.first(1) : touches) beginTouch(touch);
}

void _GamePlayLayer::beginTouch(const Touch& touch) {
    const Vec2 point = gamePlayGridLayer->convertToNodeSpace(touch.location);
    // The touch isn't used up by this: after applying or dropping the power it can still pick a
    // card or the hero.
    if (selectedPowerItem) useArmedPower(point);

    // Cards are tried first, so the hero is tested only if no card was picked.
    Sprite* carried = pickCardAt(touch.location);
    if (!carried) carried = pickHeroAt(touch.location);
    if (carried) {
        dictionaryOfDraggedSprite[touch.id] = carried;
    } else if (tappedObject.getTappedSprite() && !isIronTappedOnTouch && isLocationValidOnGridLayer(point)) {
        // Reached only when this touch picked nothing itself, so the pick must come from an
        // earlier one.
        completeTapSelection(point);
    }
}

Sprite* _GamePlayLayer::pickCardAt(Vec2 location) {
    // There is a single drag image, so a second finger can't pick another card meanwhile.
    if (isHumanDragging) return nullptr;
    for (std::size_t i = 0; i < selectedHumanSprites.size(); ++i) {
        if (!arrayOfHumanGridSlots[i]->getBoundingBox().contains(location)) continue;
        Sprite* card = selectedHumanSprites[i];
        // Too little iron gives the player a visible refusal, while a card that is disabled for
        // another reason is passed over.
        if (Common::ScoreOfProducedIronCollected < HUMAN_IRON_COST(selectedHumanTypes[i])) {
            refuseCard(*card);
        } else if (selectedHumanAffordable[i] && std::ranges::count(arrayOfDisableHumans, card) == 0 && !isGameOver) {
            pickCard(i, location);
            return humanImageToDrag;
        }
    }
    return nullptr;
}

void _GamePlayLayer::pickCard(std::size_t index, Vec2 location) {
    isHumanDragging = true;
    selectedHumanIcon = selectedHumanSprites[index];

    // It may still be flying back from the last pick.
    humanImageToDrag->stopAllActions();
    humanImageToDrag->setTexture(unitCard(selectedHumanTypes[index]).icon);
    humanImageToDrag->setPosition(location);
    humanImageToDrag->scaleToHeight(1.2 * field::cellHeight());
    // Visible but fully transparent: dragCard raises the opacity with distance.
    humanImageToDrag->setOpacity(0);
    humanImageToDrag->setVisible(true);
    playClick();
    // The location is kept as the start point from which isDragEnd measures the finger's travel.
    tappedObject.setSpriteWithPosition(humanImageToDrag, location, TAPPED_HUMAN_ICON);

    const Node& slot = *arrayOfHumanGridSlots[index];
    selectedIconSprite->setPosition(slot.getPosition());
    selectedIconSprite->setScale(slot.getScaleX());
    selectedIconSprite->setVisible(true);
    if (tutorialLayer) teachCardPick();
}

Sprite* _GamePlayLayer::pickHeroAt(Vec2 location) {
    // With no live hero there is nothing to pick, and the check comes first because heroLayer is
    // used right after it.
    if (!hasLiveHero() || !heroLayer->containsWorldPoint(location)) return nullptr;
    if (tutorialLayer && !tutorialLayer->isHeroPlaced) teachHeroPick();
    playClick();
    tappedObject.setSpriteWithPosition(heroTapSprite, location, TAPPED_HERO);
    heroLayer->selectionSkeleton->setVisible(true);
    return heroTapSprite;
}

void _GamePlayLayer::completeTapSelection(Vec2 point) {
    // beginTouch has already checked that the point lies on the grid.
    GamePlayGrid& cell = *gamePlayGridLayer->getCellAt(point);
    // While another finger still drags the card, a tap on a cell doesn't place it.
    if (tappedObject.getType() == TAPPED_HUMAN_ICON && !isHumanDragging) {
        placeHumanOnGrid(cell);
        endSelection();
    } else if (tappedObject.getType() == TAPPED_HERO && hasLiveHero()) {
        // Until his lesson is over the hero moves only to the target.
        if (tutorialLayer && tutorialLayer->stepNumber != 3) return;
        moveHeroToPosition(cell);
        endSelection();
    }
}

void _GamePlayLayer::onTouchesMoved(std::span<const Touch> touches) {
    if (isLevelCompleted || (tutorialLayer && tutorialLayer->stepNumber == 1)) return;
    for (const Touch& touch : touches) {
        const auto carried = dictionaryOfDraggedSprite.find(touch.id);
        // Only a card follows the finger. The hero stays where he is and just remains picked.
        if (carried != dictionaryOfDraggedSprite.end() && carried->second == humanImageToDrag) dragCard(touch);
    }
}

void _GamePlayLayer::dragCard(const Touch& touch) {
    // Another finger may have placed the card on a lesson's target.
    if (!selectedHumanIcon) return;
    // The image is placed in the battle layer's coordinates, while the highlight needs the same
    // touch in the grid's.
    const Vec2 position = convertToNodeSpace(touch.location);
    humanImageToDrag->setPosition(position);
    gamePlayGridLayer->highlightCellsOnGridLayer(gamePlayGridLayer->convertToNodeSpace(touch.location));
    // The unit fades in over the first cell's width, so that a tap shows nothing.
    const double distance = position.distanceTo(selectedHumanIcon->getParent()->getPosition());
    // Half a cell's width from the slot gives an opacity of 127, and from one full width on it
    // stays at 255.
    humanImageToDrag->setOpacity(static_cast<int>(255 * std::min(1.0, distance / field::cellWidth())));
}

void _GamePlayLayer::onTouchesEnded(std::span<const Touch> touches) {
    if (!isGameStarted || isLevelCompleted) return;
    for (const Touch& touch : touches) endTouch(touch);
}

void _GamePlayLayer::endTouch(const Touch& touch) {
    // Takes the entry out of the map while reading it. A finger that picked nothing has no entry
    // and counts as TAPPED_NOTHING.
    const auto entry = dictionaryOfDraggedSprite.extract(touch.id);
    const int carried = entry ? entry.mapped()->getTag() : TAPPED_NOTHING;
    if (carried == TAPPED_HUMAN_ICON) return releaseCard(touch);
    if (carried == TAPPED_HERO && hasLiveHero()) return releaseHero(touch);
    // Lifting a finger that carried nothing drops the selection, unless a lesson's target is still
    // on offer.
    if (!isTargetOffered()) endSelection();
}

void _GamePlayLayer::releaseCard(const Touch& touch) {
    // Cleared first, because a card that stays picked after a tap can be placed by the next touch
    // only when no drag is on.
    isHumanDragging = false;
    gamePlayGridLayer->unHighlightCellsOnGridLayer();
    if (isPlacingByTargetOnly()) {
        hideHumanImageToDrag();
        endSelection();
        // The card stays framed while its target waits.
        return selectedIconSprite->setVisible(isTargetOffered());
    }

    const Vec2 point = gamePlayGridLayer->convertToNodeSpace(touch.location);
    // Over a valid cell the placement goes ahead, however short the drag was.
    if (isLocationValidOnGridLayer(point)) {
        placeHumanOnGrid(*gamePlayGridLayer->getCellAt(point));
        return endSelection();
    }
    sendDragImageBack();
    // A long drag that ended off the grid is a miss, so the pick is dropped. Anything shorter
    // counts as a tap and is handled below.
    if (isDragEnd(touch, TAPPED_HUMAN_ICON)) return putPickDown();
    // A second tap on the same card puts it down again.
    if (lastTappedHumanIcon == selectedHumanIcon) return endSelection();
    // A first tap leaves the card in tappedObject, ready for a tap on a cell, and remembers it so
    // that a repeat can be told apart.
    lastTappedHumanIcon = selectedHumanIcon;
    lastTappedSprite = humanImageToDrag;
    setHeroSelectionSpriteVisibleFalse();
}

void _GamePlayLayer::releaseHero(const Touch& touch) {
    // In his lesson he stays picked, whatever the finger does.
    if (tutorialLayer) return;
    // The first tap keeps the hero picked for a later tap on a cell; a second tap in a row, or a
    // drag, lets him go.
    const bool staysPicked = !isDragEnd(touch, TAPPED_HERO) && lastTappedSprite != heroTapSprite;
    lastTappedSprite = staysPicked ? heroTapSprite : nullptr;
    if (!staysPicked) putPickDown();
}

bool _GamePlayLayer::isDragEnd(const Touch& touch, TappedObjectType type) const {
    // The type is compared too, because another finger may have changed the pick since this one
    // went down. On a screen 1000 wide, a travel of more than 100 counts as a drag.
    return tappedObject.getType() == type &&
           convertToNodeSpace(touch.location).distanceTo(tappedObject.getTappingPosition()) >
               DRAG_DISTANCE * screenWidth();
}

void _GamePlayLayer::putPickDown() {
    selectedIconSprite->setVisible(false);
    tappedObject.resetObject();
    setHeroSelectionSpriteVisibleFalse();
}

// Forgets the previous tap as well, so that the next one counts as a first.
void _GamePlayLayer::endSelection() {
    lastTappedHumanIcon = nullptr;
    lastTappedSprite = nullptr;
    putPickDown();
}

// For when the battle stops listening while a finger is down, and so will never hear it lift.
void _GamePlayLayer::cancelDrag() {
    // With no finger carrying anything, a pick made by an earlier tap is left alone.
    if (dictionaryOfDraggedSprite.empty()) return;
    // With the map empty, a late move or lift of the same finger finds nothing to carry.
    dictionaryOfDraggedSprite.clear();
    // Without this reset pickCardAt would go on refusing cards, since no lift will come to clear
    // the flag.
    isHumanDragging = false;
    hideHumanImageToDrag();
    gamePlayGridLayer->unHighlightCellsOnGridLayer();
    endSelection();
}

}  // namespace qdr

/*
 * Lays out the field's tiles and highlight strips, and collects gems from touches. Creation fills
 * the cell table that later lookups read, and keeps the strips hidden until a drag lights them. A
 * touch goes through the same gem check when it begins and as it moves, and the first result is
 * left in a flag on the battle. The gems and the lesson belong to the battle, which this layer
 * reaches by reference.
 */
#include "battle/GamePlayGridLayer.h"

#include <algorithm>

#include "app/Common.h"
#include "battle/GamePlayLayer.h"
#include "overlays/TutorialLayer.h"

namespace qdr {

GamePlayGridLayer::GamePlayGridLayer(_GamePlayLayer& gamePlayLayer)
    : Creatable(CLEAR, Size{field::width(), field::height()}), gamePlayLayer(gamePlayLayer) {
    setPosition(field::origin());
    setTouchMode(TouchMode::Observe);
    addChildAt(field::makeGridPicture(), pointAt(0.5, 0.5));
    for (int row = 0; row < field::ROWS; ++row) {
        for (int column = 0; column < field::COLUMNS; ++column) addCell({row, column});
    }
    // Column strips and row strips share one list. A point inside the grid lies in one of each, so
    // two strips light up together.
    for (int column = 0; column < field::COLUMNS; ++column) addHighlight({0, column}, 1, field::ROWS);
    for (int row = 0; row < field::ROWS; ++row) addHighlight({row, 0}, field::COLUMNS, 1);
}

void GamePlayGridLayer::addCell(field::Cell cell) {
    // Cells are numbered along each row in turn, so row 1, column 0 gets tag 500 plus the number
    // of columns.
    const int index = field::COLUMNS * cell.row + cell.column;
    GamePlayGrid* tile =
        addChildAt(GamePlayGrid::create(index % 2 == 1 ? "tile_odd.png" : "tile_even.png"), field::cornerOf(cell));
    tile->setTag(GRID_CELL_TAG_BASE + index);
    tile->setAnchor({0, 0});
    tile->scaleToSize({field::cellWidth(), field::cellHeight()});
    tile->rowNum = cell.row;
    tile->columnNum = cell.column;
    cells[cell.row][cell.column] = tile;
}

void GamePlayGridLayer::addHighlight(field::Cell corner, int columns, int rows) {
    const Size size{columns * field::cellWidth(), rows * field::cellHeight()};
    highlightLayers.push_back(addChildAt(LayerColor::create(WHITE.withAlpha(100), size), field::cornerOf(corner)));
    highlightLayers.back()->setVisible(false);
}

GamePlayGrid* GamePlayGridLayer::getCell(field::Cell cell) const {
    return cell.isOnGrid() ? cells[cell.row][cell.column] : nullptr;
}

void GamePlayGridLayer::highlightCellsOnGridLayer(Vec2 point) {
    const GamePlayGrid* cell = getCellAt(point);
    if (!cell) return;
    // An occupied cell turns the strips off, while a point beyond the grid has already returned
    // and leaves them as they were.
    for (Node* strip : highlightLayers) strip->setVisible(!cell->isOccupied && strip->getBoundingBox().contains(point));
}

void GamePlayGridLayer::unHighlightCellsOnGridLayer() {
    for (Node* strip : highlightLayers) strip->setVisible(false);
}

bool GamePlayGridLayer::onTouchBegan(const Touch& touch) {
    if (!gamePlayLayer.isGameStarted) return false;
    gamePlayLayer.isIronTappedOnTouch = checkIfProducedIronIsTapped(touch);
    return true;
}

void GamePlayGridLayer::onTouchMoved(const Touch& touch) {
    // A swiped gem is reported to the lesson twice: as a tap inside the check, then as a swipe
    // here.
    if (checkIfProducedIronIsTapped(touch) && gamePlayLayer.tutorialLayer) {
        gamePlayLayer.tutorialLayer->ironBallsAreSwiped();
    }
}

bool GamePlayGridLayer::checkIfProducedIronIsTapped(const Touch& touch) {
    const Vec2 point = getParent()->convertToNodeSpace(touch.location);
    const auto& gems = gamePlayLayer.arrayOfProducedIron;
    // The list is oldest first, so where gems overlap one touch event collects the oldest.
    const auto found =
        std::ranges::find_if(gems, [=](const IronLayer* gem) { return gem->getBoundingBox().contains(point); });
    if (found == gems.end()) return false;

    IronLayer& gem = **found;
    playClick();
    gamePlayLayer.forgetIron(gem);
    gem.animteTappedIronSprite();
    if (gamePlayLayer.tutorialLayer) gamePlayLayer.tutorialLayer->ironBallIsTapped();
    return true;
}

}  // namespace qdr

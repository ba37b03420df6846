#pragma once

#include <array>

#include "app/Field.h"
#include "battle/GamePlayGrid.h"

namespace qdr {

class _GamePlayLayer;

// Holds the cells and everything that fights on them. It sees each touch before the battle does, to collect gems.
class GamePlayGridLayer : public Creatable<GamePlayGridLayer, LayerColor> {
public:
    static constexpr int GRID_CELL_TAG_BASE = 500;

    explicit GamePlayGridLayer(_GamePlayLayer& gamePlayLayer);

    // Null beyond the grid.
    GamePlayGrid* getCell(field::Cell cell) const;
    GamePlayGrid* getCellAt(Vec2 point) const { return getCell(field::cellAt(point)); }

    // Lights the row and the column of the free cell under a dragging finger.
    void highlightCellsOnGridLayer(Vec2 point);
    void unHighlightCellsOnGridLayer();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;

private:
    void addCell(field::Cell cell);
    void addHighlight(field::Cell corner, int columns, int rows);
    bool checkIfProducedIronIsTapped(const Touch& touch);

    _GamePlayLayer& gamePlayLayer;
    std::array<std::array<GamePlayGrid*, field::COLUMNS>, field::ROWS> cells{};
    std::vector<Node*> highlightLayers;
};

}  // namespace qdr

#pragma once

#include <algorithm>

#include "app/Layout.h"

// The geometry of the battlefield. Points are in the grid layer's space unless they say otherwise.
namespace qdr::field {

inline constexpr int ROWS = 5;
inline constexpr int COLUMNS = 9;
// The cells leave this share of the grid layer free on every side.
inline constexpr double MARGIN = 0.02;

// Row 0 is at the bottom and column 0 at the left.
struct Cell {
    int row;
    int column;

    constexpr bool operator==(const Cell&) const = default;
    constexpr bool isOnGrid() const { return row >= 0 && row < ROWS && column >= 0 && column < COLUMNS; }
};

// Where the grid layer stands on the screen.
inline Vec2 origin() {
    return {0.4 * screenHeight(), 0.1 * screenHeight()};
}

inline double width() {
    return screenWidth() - 0.4 * screenHeight();
}

inline double height() {
    return 0.8 * screenHeight();
}

inline double cellWidth() {
    return width() * 0.96 / COLUMNS;
}

inline double cellHeight() {
    return height() * 0.96 / ROWS;
}

inline Vec2 cornerOf(Cell cell) {
    return {MARGIN * width() + cell.column * cellWidth(), MARGIN * height() + cell.row * cellHeight()};
}

inline Vec2 centerOf(Cell cell) {
    return cornerOf(cell) + Vec2{cellWidth() / 2, cellHeight() / 2};
}

// Rounds towards zero, so the left and bottom margins belong to the cells next to them.
inline Cell cellAt(Vec2 point) {
    const auto index = [](double cells) { return static_cast<int>(std::clamp<double>(cells, -1, COLUMNS)); };
    return {index((point.y - MARGIN * height()) / cellHeight()), index((point.x - MARGIN * width()) / cellWidth())};
}

// Lower rows draw over higher ones.
constexpr int unitZOrder(int row) {
    return (25 - row) * 2;
}

// The ground and the grid's picture, placed where they lie on the screen during a battle.
Ref<Sprite> makeBackground();
Ref<Sprite> makeGridPicture();

}  // namespace qdr::field

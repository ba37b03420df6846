#pragma once

#include <string>

#include "app/Layout.h"

namespace qdr {

class Humans;

// A cell of the grid or a slot of the card bar: an unseen sprite that records what occupies it.
class GamePlayGrid : public Creatable<GamePlayGrid, Sprite> {
public:
    explicit GamePlayGrid(const std::string& imageFile) : Creatable(imageFile) { Sprite::setOpacity(0); }

    void occupy(int type, Humans* human) {
        isOccupied = true;
        occupantType = type;
        occupantHuman = human;
    }
    void vacate() {
        occupy(0, nullptr);
        isOccupied = false;
    }

    // Also while it is only kept for the hero, who is on his way to it or lies dead on it.
    bool isOccupied = false;
    int rowNum = 0;
    int columnNum = 0;
    // A `HumanType` or a `HeroType`.
    int occupantType = 0;
    Humans* occupantHuman = nullptr;
};

}  // namespace qdr

#pragma once

#include "app/Layout.h"

namespace qdr {

// Also the node tag of the sprite that stands for the pick.
enum TappedObjectType { TAPPED_NOTHING = 0, TAPPED_HUMAN_ICON = 10, TAPPED_HERO = 13 };

// The card or hero that the player has picked. It outlasts the touch, so that a later tap on a cell can complete it.
class TappedObject {
public:
    void setSpriteWithPosition(Sprite* sprite, Vec2 position, TappedObjectType pickType) {
        tappedSprite = sprite;
        tappingPosition = position;
        type = pickType;
    }
    void resetObject() { *this = {}; }

    Sprite* getTappedSprite() const { return tappedSprite; }
    TappedObjectType getType() const { return type; }
    Vec2 getTappingPosition() const { return tappingPosition; }

private:
    Sprite* tappedSprite = nullptr;
    TappedObjectType type = TAPPED_NOTHING;
    Vec2 tappingPosition;
};

}  // namespace qdr

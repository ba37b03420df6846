#pragma once

#include "app/Layout.h"

namespace qdr {

// Changes the battle's iron and asks the counter to follow.
void addIron(int amount);

// A gem on the field, placed by its bottom left corner. It pays when it reaches the counter, not when it is tapped.
class IronLayer : public Creatable<IronLayer, LayerColor> {
public:
    // The fall or the jump, which a magnet can cut short.
    static constexpr int eIRON_MOVE_ACTION_TAG = 123;

    explicit IronLayer(Vec2 centre);

    // `speed` is in points a second.
    void animteIronFromTop(float speed);
    void animateIronProduceAction();
    // Drops whatever else it was doing, its expiry included.
    void animteTappedIronSprite();

private:
    void setIronPosition(Vec2 centre) { setPosition(centre - pointAt(0.5, 0.5)); }
    void runIronBounceAction();
    void removeIronSprite();

    Sprite* ironSprite;
};

}  // namespace qdr

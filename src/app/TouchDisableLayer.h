#pragma once

#include "app/Layout.h"

namespace qdr {

// Swallows every touch that reaches it, and can dim what it covers. Nodes above it still get their touches.
class TouchDisableLayer : public Creatable<TouchDisableLayer, LayerColor> {
public:
    explicit TouchDisableLayer(int darkness = 0);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
};

}  // namespace qdr

#pragma once

#include "app/Layout.h"

namespace qdr {

// Falling snow. It thickens to fifty flakes and stays so: each flake that leaves the screen starts the next.
class _SnowLayer : public Creatable<_SnowLayer, LayerColor> {
public:
    _SnowLayer();

private:
    void createComponents();
};

}  // namespace qdr

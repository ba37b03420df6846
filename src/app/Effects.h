#pragma once

#include "app/Layout.h"

// Short animations that play once on `parent` and then remove themselves.
namespace qdr {

inline constexpr int EFFECT_Z_ORDER = 12;
// The height that a kaboom's scale is reckoned from.
inline constexpr double KABOOM_HEIGHT = 84;

// A puff of golden smoke.
void addKaboom(Node& parent, Vec2 position, double scale, float lifetime, int z = 0);
// An explosion. `height` is measured against a content size of `size` square.
Skeleton* addBlast(Node& parent, Vec2 position, double size, double height, int z);
// The dark red burst of a shot or a bite that lands.
void addHitFlash(Node& parent, Vec2 position);

}  // namespace qdr

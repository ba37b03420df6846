#pragma once

namespace qdr {

class _GamePlayLayer;

// Gives up a battle for the level map. Whoever leaves a guided battle gets no more of them.
void leaveForMap(const _GamePlayLayer& battle);

}  // namespace qdr

/*
 * Stores that the tutorial is off if the battle was guided, then releases the shared weapon list
 * and opens the map.
 */
#include "overlays/LeaveBattle.h"

#include "app/Common.h"
#include "app/Settings.h"
#include "battle/GamePlayLayer.h"
#include "screens/LevelLayer.h"

namespace qdr {

void leaveForMap(const _GamePlayLayer& battle) {
    if (battle.tutorialLayer) {
        settings().setBool(key::TUTORIAL_ON, false);
        settings().flush();
    }
    Common::safeRelease(Common::arrayOfWeapon);
    director().replaceScene(_LevelLayer::createScene());
}

}  // namespace qdr

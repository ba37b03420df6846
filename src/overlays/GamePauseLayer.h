#pragma once

#include <string>

#include "app/Layout.h"

namespace qdr {

class _GamePlayLayer;

// Stands over a paused battle and offers RESUME, RESTART and QUIT. A choice is carried out a moment after its click,
// and is dropped if the popup goes first.
class GamePauseLayer : public Creatable<GamePauseLayer, LayerColor> {
public:
    explicit GamePauseLayer(_GamePlayLayer& battle);

    void resumeGamePlay();

private:
    void clickOnResume();
    void clickOnRestart();
    void clickOnExit();
    void restartGamePlay();
    void loadingLevelScene();

    _GamePlayLayer& battle;
};

}  // namespace qdr

#pragma once

#include "app/Catalogue.h"
#include "app/ErrorMessageLayer.h"
#include "overlays/BattleEndPopUp.h"

namespace qdr {

class _GamePlayLayer;

// Shown over a lost battle. It offers one power-up for gold, another try, and the way back to the map.
class GameOverPopUpLayer : public Creatable<GameOverPopUpLayer, BattleEndPopUp> {
public:
    GameOverPopUpLayer(_GamePlayLayer& battle, int goldDelta);
    ~GameOverPopUpLayer() override;

private:
    void addOffer();
    void buyButtonClick(MenuItemImage& button);
    void btnContinueclicked();
    void replayBtnClicked();

    _GamePlayLayer& battle;
    const PowerUp& offer;
    Menu* buyMenu = nullptr;
    ErrorMessageLayer* errorMessageLayer;
};

}  // namespace qdr

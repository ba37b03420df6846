#pragma once

#include "app/Layout.h"

namespace qdr {

// Stands between the map and a battle, and gives the player three seconds with a tip before it offers START.
class LoadingLayer : public Creatable<LoadingLayer, LayerColor> {
public:
    static Ref<Scene> createScene();

    LoadingLayer();

private:
    void addStartButton();
    void showTipMsg();
    void showZombieOnLoadingScreen();
    void showLabelOnLoadingScene();
    static void loadGamePlayScene(MenuItemImage& sender);
};

}  // namespace qdr

#pragma once

#include "app/Layout.h"

namespace qdr {

// The title screen.
class _HomeLayer : public Creatable<_HomeLayer, LayerColor> {
public:
    static Ref<Scene> createScene();

    _HomeLayer();

    void onKeyReleased(int keyCode) override;

private:
    void createComponents();
    static void addSocialButtons(Menu& menu);
    static void addPlayButton(Menu& menu);
    static void openLevelScene();

    void makeAndShowQuitPopup();
    void closeQuitPopup();
    static void closeApplication();

    void showUpdatePopUp();
    void clickOnUpdatePopUp();

    // Each is null unless its popup is up.
    Node* quitPopupLayer = nullptr;
    Node* updatePopupLayer = nullptr;
};

}  // namespace qdr

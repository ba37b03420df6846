#pragma once

#include "app/CustomMenuItemImage.h"

namespace qdr {

// The map of the levels, and the hub from which every other screen is reached.
class _LevelLayer : public Creatable<_LevelLayer, LayerColor> {
public:
    static Ref<Scene> createScene();

    _LevelLayer();

    void onKeyReleased(int keyCode) override;

private:
    // The map and its buttons, in LevelLayer.cpp.
    void drawThemeScrollView(Node& backdrop);
    Ref<CustomMenuItemImage> makeLevelButton(int level, double mapHeight);
    void levelBtnClicked(int level) const;
    int unlockedLevel() const;

    void addBottomPanel();
    void addTopPanel();
    void earnGold();
    static void backToHomeScene();

    // What the map looks out for while it is shown, in LevelLayerChecks.cpp.
    static void updateAchievementsStatus();
    void checkAchievementsAvailable(float);
    void tellAboutAchievements();
    void checkNotification(float);
    void openRewardLayer();
    void makeRateUsPopUp();

    int selectedTheme;
    Sprite* achievementGlow = nullptr;
};

// The buttons along the top stay usable while the story about the achievements dims the rest.
enum MapZOrder {
    MAP_PANEL_Z = 1,
    MAP_STORY_SHADE_Z = 100,
    MAP_STORY_TELLER_Z = 101,
    MAP_TOP_PANEL_Z = 105,
    MAP_POPUP_Z = 10000,
};

}  // namespace qdr

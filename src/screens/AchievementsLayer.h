#pragma once

#include "screens/Achievements.h"
#include "screens/ListScreen.h"

namespace qdr {

// Shows how far the player has come with each achievement, and pays for those that are reached.
class _AchievementsLayer : public Creatable<_AchievementsLayer, ListScreen> {
public:
    static Ref<Scene> createScene();

    _AchievementsLayer();

private:
    void fillRow(const Achievement& item);
    void fillCard(Node& card, int number) override;
    void claimAchievementClick(const Achievement& item, MenuItemImage& sender);
    void updateGoldVal(float);

    // What the balance on screen is counting towards.
    int targetGold = 0;
};

}  // namespace qdr

#pragma once

#include <string>

#include "app/Layout.h"

namespace qdr {

// The game's button. It shrinks while pressed, and calls back once it has sprung back to its size.
class CustomMenuItemImage : public Creatable<CustomMenuItemImage, MenuItemImage> {
public:
    static constexpr float SCALE_ANIM_DURATION = 0.02f;

    // With `autoSelection` it shows the selected image while pressed.
    CustomMenuItemImage(const std::string& normalImage, std::string selectedImage, bool autoSelection,
                        Callback callback);

    void addLabel(std::string text, const std::string& fontFile, double size, Color color);
    void setLabelPosition(Vec2 position) { label->setPosition(position); }

    void selected() override;
    void unselected() override;
    void cleanup() override;

private:
    void onMenuItemClicked();
    void unsetAnimationRunningFlag() { animationRunning = false; }

    Label* label = nullptr;
    bool autoSelection;
    bool animationRunning = false;
    float savedScaleX = 1;
    float savedScaleY = 1;
    Callback callback;
};

}  // namespace qdr

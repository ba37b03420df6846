#include "app/CustomMenuItemImage.h"

#include "app/Common.h"

namespace qdr {
namespace {

constexpr int RELEASE_ACTION_TAG = 8001;

}  // namespace

CustomMenuItemImage::CustomMenuItemImage(const std::string& normalImage, std::string selectedImage, bool autoSelection,
                                         Callback callback)
    : Creatable(normalImage, std::move(selectedImage), [this](MenuItemImage&) { onMenuItemClicked(); }),
      autoSelection(autoSelection),
      callback(std::move(callback)) {}

void CustomMenuItemImage::addLabel(std::string text, const std::string& fontFile, double size, Color color) {
    if (label) return logDebug("Label already added");
    label = addChild(Common::makeLabel(std::move(text), fontFile, size, pointAt(0.5, 0.45), color), 1);
}

void CustomMenuItemImage::selected() {
    if (autoSelection) MenuItemImage::selected();
    if (std::exchange(animationRunning, true)) return;
    savedScaleX = getScaleX();
    savedScaleY = getScaleY();
    runAction(scaleTo(SCALE_ANIM_DURATION, 0.9f * savedScaleX, 0.9f * savedScaleY));
}

void CustomMenuItemImage::unselected() {
    if (autoSelection) MenuItemImage::unselected();
    // An earlier release would clear the flag while this one is under way, and the next press would then save a
    // shrunken scale for good.
    stopActionByTag(RELEASE_ACTION_TAG);
    runAction(
        sequence(scaleTo(SCALE_ANIM_DURATION, savedScaleX, savedScaleY), call([this] { unsetAnimationRunningFlag(); })),
        RELEASE_ACTION_TAG);
}

void CustomMenuItemImage::cleanup() {
    callback = {};
    MenuItemImage::cleanup();
}

void CustomMenuItemImage::onMenuItemClicked() {
    runAction(after(SCALE_ANIM_DURATION, [this, onClick = callback] {
        // Two clicks can be waiting at once, and the first may have switched the button or its menu off.
        const auto* menu = dynamic_cast<Menu*>(getParent());
        if (onClick && isEnabled() && (!menu || menu->isEnabled())) onClick(*this);
    }));
}

}  // namespace qdr

/*
 * Turns touches into button presses. The menu remembers one finger and the item it went down on
 * from the touch's beginning until it ends, is cancelled or the menu is paused, and the item
 * changes its image as the finger moves on and off it. `touchId` and `pressedItem` are set and
 * cleared together, so a matching touch id means that there is an item.
 */
#include "engine/Menu.h"

#include "engine/Label.h"

namespace engine {

MenuItemImage::MenuItemImage(const std::string& normalImage, std::string selectedImage, Callback onActivate)
    : Creatable(normalImage),
      normalImage(normalImage),
      selectedImage(std::move(selectedImage)),
      onActivate(std::move(onActivate)) {}

void MenuItemImage::setImages(std::string normal, std::string selected) {
    normalImage = std::move(normal);
    selectedImage = std::move(selected);
    setTexture(normalImage);
}

void MenuItemImage::setOpacity(int opacity) {
    Sprite::setOpacity(opacity);
    for (Node* child : getChildren()) {
        if (dynamic_cast<Sprite*>(child) || dynamic_cast<Label*>(child)) child->setOpacity(opacity);
    }
}

void MenuItemImage::cleanup() {
    onActivate = {};
    Sprite::cleanup();
}

void MenuItemImage::activate() {
    // A copy, because the call-back may remove the item, which drops the original.
    if (const Callback callback = onActivate) callback(*this);
}

void Menu::pause() {
    Layer::pause();
    // A paused menu may not hear the end of the touch, so the press is given up here.
    letGo();
}

bool Menu::onTouchBegan(const Touch& touch) {
    // Backwards through the drawing order, so that the frontmost of overlapping items gets the
    // touch.
    for (auto child = getChildren().rbegin(); child != getChildren().rend(); ++child) {
        auto* item = dynamic_cast<MenuItemImage*>(child->get());
        if (!item || !canPress(*item) || !item->containsWorldPoint(touch.location)) continue;
        // A second finger on an item presses nothing, but must not fall through to what lies beneath.
        if (touchId) return true;
        touchId = touch.id;
        pressedItem = item;
        // The area as it was before `selected` could change the item's image.
        pressedArea = item->toWorld().bounds(item->getLocalBounds());
        setSelected(true);
        return true;
    }
    return false;
}

void Menu::onTouchMoved(const Touch& touch) {
    if (touch.id == touchId) setSelected(isStillPressing(touch.location));
}

void Menu::onTouchEnded(const Touch& touch) {
    if (touch.id != touchId) return;
    const Ref<MenuItemImage> item = pressedItem;
    // Has to be asked before `letGo`, which forgets the item; the reference above keeps it alive
    // for the call-back. An item removed while pressed lost its call-back in `cleanup`, so
    // activating it does nothing.
    const bool isClick = isStillPressing(touch.location);
    letGo();
    if (isClick) item->activate();
}

void Menu::onTouchCancelled(const Touch& touch) {
    if (touch.id == touchId) letGo();
}

bool Menu::canPress(const MenuItemImage& item) const {
    return enabled && item.isEnabled() && item.isVisibleWithAncestors();
}

// An item may shrink or drift while pressed, which must not take it from under the finger.
bool Menu::isStillPressing(Vec2 location) const {
    return canPress(*pressedItem) && (pressedArea.contains(location) || pressedItem->containsWorldPoint(location));
}

void Menu::setSelected(bool isNowSelected) {
    // Tells the item only of changes. With nothing pressed the flag is already false, so letting
    // go never reaches the null item below.
    if (std::exchange(isSelected, isNowSelected) == isNowSelected) return;
    if (isSelected) return pressedItem->selected();
    pressedItem->unselected();
}

void Menu::letGo() {
    // Must come first, since it still needs `pressedItem` to restore the normal image.
    setSelected(false);
    pressedItem = nullptr;
    touchId.reset();
}

}  // namespace engine

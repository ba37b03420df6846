#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Layer.h"
#include "engine/Sprite.h"

namespace engine {

// A button that works as the child of a `Menu`. Unlike other nodes it passes its opacity to its images and labels.
class MenuItemImage : public Creatable<MenuItemImage, Sprite> {
public:
    using Callback = std::function<void(MenuItemImage& sender)>;

    MenuItemImage(const std::string& normalImage, std::string selectedImage, Callback onActivate);

    bool isEnabled() const { return enabled; }
    void setEnabled(bool isNowEnabled) { enabled = isNowEnabled; }
    void setImages(std::string normal, std::string selected);
    void setOpacity(int opacity) override;
    void cleanup() override;

    // The menu calls these: a finger is on the item, it is off again, and it was lifted on the item.
    virtual void selected() { setTexture(selectedImage); }
    virtual void unselected() { setTexture(normalImage); }
    void activate();

private:
    std::string normalImage;
    std::string selectedImage;
    Callback onActivate;
    bool enabled = true;
};

// Follows one finger at a time, and swallows only a touch that begins on a visible, enabled item.
class Menu : public Creatable<Menu, Layer> {
public:
    template <class... Items>
    explicit Menu(const Ref<Items>&... items) {
        setTouchMode(TouchMode::Swallow);
        (addChild(items), ...);
    }

    bool isEnabled() const { return enabled; }
    void setEnabled(bool isNowEnabled) { enabled = isNowEnabled; }
    void pause() override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    bool canPress(const MenuItemImage& item) const;
    bool isStillPressing(Vec2 location) const;
    void setSelected(bool isNowSelected);
    void letGo();

    bool enabled = true;
    std::optional<int> touchId;
    Ref<MenuItemImage> pressedItem;
    Rect pressedArea;
    bool isSelected = false;
};

}  // namespace engine

#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Sprite.h"

namespace engine {

// A window on to taller content, which is dragged up and down, glides on when let go and stops dead at either end.
class ScrollView : public Creatable<ScrollView, Node> {
public:
    explicit ScrollView(Size size);

    // What scrolls: add the content to this.
    Node* getInnerContainer() const { return container; }
    // Also scrolls to the top.
    void setInnerHeight(float height);
    // With touch off it never scrolls, and touches go to the content.
    void setTouchEnabled(bool enabled) { setTouchMode(enabled ? TouchMode::Swallow : TouchMode::None); }
    // 0 is the top and 100 the bottom.
    void scrollToPercentVertical(float percent, float seconds);

    void pause() override;
    bool clipsChildren() const override { return true; }
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void letGo();
    float scrollRange() const;
    void scrollBy(float distance);
    void glide(float seconds);

    Node* container;
    std::optional<int> touchId;
    bool isDragging = false;
    float lastTouchY = 0;
    float draggedThisFrame = 0;
    float velocity = 0;
};

enum class TouchEventType { Began, Moved, Ended, Cancelled };

// A row of a scroll view. It shares its touch with the view, which cancels the press as soon as it scrolls.
class Button : public Creatable<Button, Sprite> {
public:
    using Callback = std::function<void(Button& sender, TouchEventType type)>;

    Button(const std::string& image, Callback onTouch);

    void setImages(std::string normal, std::string pressed);
    void pause() override;
    void cleanup() override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    void report(TouchEventType type);

    std::string normalImage;
    std::string pressedImage;
    Callback onTouch;
    bool isPressed = false;
    // Where it stood when pressed: a call-back that shrinks it must not take it from under the finger.
    Rect pressedArea;
};

}  // namespace engine

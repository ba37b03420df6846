/*
 * Turns touches into scrolling and into button presses. A drag moves the container at once and
 * also adds up its distance, from which the scheduled glide works out a speed; once the finger is
 * gone, that speed carries the content on. The container's height lies between minus the scroll
 * range (top) and 0 (bottom). A button passes its touches through one function, which keeps the
 * pressed state, the picture and the call-back in step.
 */
#include "engine/ScrollView.h"

#include <algorithm>

#include "engine/Director.h"

namespace engine {
namespace {

// A finger wobbles this far in a tap.
constexpr float DRAG_THRESHOLD = 12;
// The share of its speed that a glide still has a second later.
constexpr float GLIDE_DECAY = 0.03f;
// How much the latest frame counts in the speed of a drag.
constexpr float VELOCITY_SMOOTHING = 0.3f;

}  // namespace

ScrollView::ScrollView(Size size) : container(addChild(Node::create())) {
    setContentSize(size);
    container->setContentSize(size);
    setTouchEnabled(true);
    schedule(&ScrollView::glide);
}

void ScrollView::setInnerHeight(float height) {
    container->setContentSize({getContentSize().width, std::max(height, getContentSize().height)});
    container->setPosition({0, -scrollRange()});
}

// With a view 400 high and content 1000 high the range is 600, so 25 percent moves the container
// to 600 * (0.25 - 1) = -450.
void ScrollView::scrollToPercentVertical(float percent, float seconds) {
    container->stopAllActions();
    container->runAction(moveTo(seconds, {0, scrollRange() * (percent / 100 - 1)}));
}

// While paused it would miss the end of its touch, and then wait for that finger for ever.
void ScrollView::pause() {
    Node::pause();
    letGo();
}

// Accepts a second finger too, but the other handlers ignore it because its id differs. Touching a
// gliding view stops it.
bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!isVisibleWithAncestors()) return false;
    if (touchId) return true;
    touchId = touch.id;
    lastTouchY = convertToNodeSpace(touch.location).y;
    velocity = 0;
    container->stopAllActions();
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    if (touch.id != touchId) return;
    // Measured in the view's own space, which scrolling leaves in place. Below the threshold
    // `lastTouchY` stays put, so small moves add up: at 5, 9 and then 13 from the start, the third
    // scrolls by all 13.
    const float distance = convertToNodeSpace(touch.location).y - lastTouchY;
    if (!isDragging && std::abs(distance) < DRAG_THRESHOLD) return;
    // The exchange makes the view take the touch over once in a drag.
    if (!std::exchange(isDragging, true)) director().takeOverTouch(touch, *this);
    lastTouchY += distance;
    draggedThisFrame += distance;
    scrollBy(distance);
}

void ScrollView::onTouchEnded(const Touch& touch) {
    if (touch.id == touchId) letGo();
}

// Leaves `velocity` alone, since the glide lives on it.
void ScrollView::letGo() {
    touchId.reset();
    isDragging = false;
    draggedThisFrame = 0;
}

float ScrollView::scrollRange() const {
    return container->getContentSize().height - getContentSize().height;
}

void ScrollView::scrollBy(float distance) {
    container->setPosition({0, std::clamp(container->getPosition().y + distance, -scrollRange(), 0.f)});
}

void ScrollView::glide(float seconds) {
    if (touchId) {
        // A finger that rests adds 0, so the speed shrinks to 0.7 of itself each frame and a late
        // release hardly glides.
        velocity = std::lerp(velocity, std::exchange(draggedThisFrame, 0.f) / seconds, VELOCITY_SMOOTHING);
    } else if (std::abs(velocity) > 1) {
        scrollBy(velocity * seconds);
        // The power makes the slowing independent of the frame rate: 1000 falls to about 173 in
        // half a second, however many frames that takes.
        velocity *= std::pow(GLIDE_DECAY, seconds);
    }
}

Button::Button(const std::string& image, Callback onTouch)
    : Creatable(image), normalImage(image), pressedImage(image), onTouch(std::move(onTouch)) {
    setTouchMode(TouchMode::Observe);
}

void Button::setImages(std::string normal, std::string pressed) {
    normalImage = std::move(normal);
    pressedImage = std::move(pressed);
    setTexture(isPressed ? pressedImage : normalImage);
}

void Button::pause() {
    Sprite::pause();
    if (isPressed) report(TouchEventType::Cancelled);
}

// Lets go of whatever the call-back has captured.
void Button::cleanup() {
    onTouch = {};
    Sprite::cleanup();
}

bool Button::onTouchBegan(const Touch& touch) {
    if (isPressed || !isVisibleWithAncestors() || !containsWorldPoint(touch.location)) return false;
    pressedArea = toWorld().bounds(getLocalBounds());
    report(TouchEventType::Began);
    return true;
}

void Button::onTouchMoved(const Touch&) {
    report(TouchEventType::Moved);
}

void Button::onTouchEnded(const Touch& touch) {
    report(pressedArea.contains(touch.location) ? TouchEventType::Ended : TouchEventType::Cancelled);
}

void Button::onTouchCancelled(const Touch&) {
    report(TouchEventType::Cancelled);
}

void Button::report(TouchEventType type) {
    // Once a press has ended or been cancelled, the rest of its events are dropped, so the
    // call-back hears of one end for each beginning.
    if (!isPressed && type != TouchEventType::Began) return;
    isPressed = type == TouchEventType::Began || type == TouchEventType::Moved;
    setTexture(isPressed ? pressedImage : normalImage);
    // A copy, because the call-back may remove the button, which drops the original.
    if (const Callback callback = onTouch) callback(*this, type);
}

}  // namespace engine

#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/Action.h"
#include "engine/DrawList.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Touch.h"

namespace engine {

class RunningAction;
class Schedule;

// A place in the scene graph. It owns its children and passes its transform on to them, but not its colour or opacity.
class Node : public Creatable<Node, Object> {
public:
    static constexpr int NO_TAG = -1;
    static constexpr int FOREVER = -1;

    Node();
    ~Node() override;
    static int liveCount();

    Vec2 getPosition() const { return position; }
    void setPosition(Vec2 newPosition) { position = newPosition; }
    Size getContentSize() const { return contentSize; }
    void setContentSize(Size size) { contentSize = size; }
    // The point of the node that it scales and turns about, and that its position places, as fractions of its size.
    void setAnchor(Vec2 fractions) { anchor = fractions; }
    // Makes the position that of the unscaled bottom left corner, whatever the anchor.
    void setIgnoresAnchorForPosition(bool ignores) { ignoresAnchor = ignores; }
    float getScaleX() const { return scale.x; }
    float getScaleY() const { return scale.y; }
    void setScale(double uniform) { scale = {uniform, uniform}; }
    void setScale(double x, double y) { scale = {x, y}; }
    void scaleToWidth(double width) { setScale(width / contentSize.width); }
    void scaleToHeight(double height) { setScale(height / contentSize.height); }
    void scaleToSize(Size size) { setScale(size.width / contentSize.width, size.height / contentSize.height); }
    // Degrees clockwise.
    float getRotation() const { return rotation; }
    void setRotation(float degrees) { rotation = degrees; }
    // Degrees about the horizontal axis, seen without perspective.
    float getFlip() const { return flip; }
    void setFlip(float degrees) { flip = degrees; }

    // The point at these fractions of the content size, for placing children.
    Vec2 pointAt(double x, double y) const { return {x * contentSize.width, y * contentSize.height}; }
    Transform toParent() const;
    Transform toWorld() const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const { return toWorld().unapply(worldPoint); }
    bool containsWorldPoint(Vec2 point) const { return getLocalBounds().contains(convertToNodeSpace(point)); }
    virtual Rect getLocalBounds() const { return {{}, contentSize}; }
    // In the parent's space, without the children.
    Rect getBoundingBox() const { return toParent().bounds(getLocalBounds()); }

    bool isVisible() const { return visible; }
    void setVisible(bool isShown) { visible = isShown; }
    bool isVisibleWithAncestors() const { return visible && (!parent || parent->isVisibleWithAncestors()); }
    // The colour's alpha is the opacity, which `setColor` leaves alone.
    Color getColor() const { return color; }
    void setColor(Color tint) { color = tint.withAlpha(color.a); }
    int getOpacity() const { return color.a; }
    virtual void setOpacity(int opacity) { color = color.withAlpha(opacity); }

    Node* getParent() const { return parent; }
    // In drawing order: by z, and in the order added where that is equal. A negative z draws behind the parent.
    const std::vector<Ref<Node>>& getChildren() const { return children; }
    Node* getChildByTag(int childTag) const;
    int getTag() const { return tag; }
    void setTag(int newTag) { tag = newTag; }
    int getZOrder() const { return zOrder; }
    void setZOrder(int z);

    // Each returns the child, which lives for as long as it stays in the tree. Without a z it keeps the one it has.
    template <class T>
    T* addChild(const Ref<T>& child, std::optional<int> z = {}) {
        adopt(child, z.value_or(child->getZOrder()));
        return child;
    }
    template <class T>
    T* addChildAt(const Ref<T>& child, Vec2 childPosition, std::optional<int> z = {}) {
        child->setPosition(childPosition);
        return addChild(child, z);
    }
    // Cleans the node up. It stays alive to the end of the frame, so it may remove itself in a call-back.
    void removeFromParent();
    void removeAllChildren();
    // Changes parents without a clean-up: actions and schedules carry on.
    void moveToParent(Node& newParent, int z);
    // Drops the actions, schedules and stored call-backs of the whole subtree, which breaks every cycle through them.
    virtual void cleanup();
    // Whether it is part of the running scene. Actions, schedules and listeners wait for that.
    bool isRunning() const { return running; }

    void runAction(Action action, int actionTag = NO_TAG);
    bool hasAction(int actionTag) const;
    // Stops every action with that tag.
    virtual void stopActionByTag(int actionTag);
    void stopAllActions();

    // Calls the method at most once a frame, `repeats` + 1 times in all; a delay replaces the first interval.
    // Scheduling a method that is scheduled already changes nothing.
    template <class T>
    void schedule(void (T::*method)(float), float interval = 0, int repeats = FOREVER, float delay = 0) {
        addSchedule(static_cast<Method>(method), interval, repeats, delay);
    }
    template <class T>
    void scheduleOnce(void (T::*method)(float), float delay) {
        schedule(method, 0, 0, delay);
    }
    template <class T>
    void unschedule(void (T::*method)(float)) {
        removeSchedule(static_cast<Method>(method));
    }

    // Stops this node's listeners, and the actions and schedules that it has now. Those started later do run, so a
    // paused node can still react to what happens to it. The children are not affected.
    virtual void pause();
    void resume();
    void resumeListeners() { areTouchesPaused = areKeysPaused = false; }
    void resumeKeyListener() { areKeysPaused = false; }
    // A held node runs no action or schedule, old or new, whoever pauses or resumes it meanwhile.
    bool isHeld() const { return held; }
    void setHeld(bool isNowHeld) { held = isNowHeld; }

    // Listeners have no hit test of their own, and listen whether or not the node is visible.
    void setTouchMode(TouchMode mode) { touchMode = mode; }
    TouchMode getActiveTouchMode() const { return running && !areTouchesPaused ? touchMode : TouchMode::None; }
    // Returns whether the node claims the touch, and so hears of the rest of it.
    virtual bool onTouchBegan(const Touch&) { return true; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch& touch) { onTouchEnded(touch); }
    virtual void onTouchesBegan(std::span<const Touch>) {}
    virtual void onTouchesMoved(std::span<const Touch>) {}
    virtual void onTouchesEnded(std::span<const Touch>) {}
    virtual void onTouchesCancelled(std::span<const Touch> touches) { onTouchesEnded(touches); }
    bool isListeningToKeys() const { return running && !areKeysPaused; }
    virtual void onKeyReleased(int /*keyCode*/) {}

    // Whether the children are drawn and touched only inside this node's bounds.
    virtual bool clipsChildren() const { return false; }
    void drawTree(DrawList& list, const Transform& parentToWorld, const std::optional<Rect>& clip = {}) const;

    // Visits the subtree in drawing order, leaving out every node that `enters` refuses, with its descendants.
    template <class Enters, class Visit>
    void walk(const Enters& enters, const Visit& visit) {
        if (!enters(*this)) return;
        auto child = children.begin();
        for (; child != children.end() && (*child)->zOrder < 0; ++child) (*child)->walk(enters, visit);
        visit(*this);
        for (; child != children.end(); ++child) (*child)->walk(enters, visit);
    }
    template <class Visit>
    void walk(const Visit& visit) {
        walk([](const Node&) { return true; }, visit);
    }

protected:
    // Not called for a node that is hidden or fully transparent.
    virtual void draw(DrawList&, const Transform& /*nodeToWorld*/) const {}

private:
    friend class Director;
    using Method = void (Node::*)(float);

    void adopt(Ref<Node> child, int z);
    void insertChild(Ref<Node> child);
    Ref<Node> detach();
    void setRunning(bool isNowRunning);
    void addSchedule(Method method, float interval, int repeats, float delay);
    void removeSchedule(Method method);
    void stopTasks();
    void setPaused(bool paused);

    Vec2 position;
    Size contentSize;
    Vec2 anchor;
    Vec2 scale{1, 1};
    float rotation = 0;
    float flip = 0;
    Color color;
    bool ignoresAnchor = false;
    bool visible = true;
    bool running = false;
    bool held = false;
    bool areTouchesPaused = false;
    bool areKeysPaused = false;
    TouchMode touchMode = TouchMode::None;
    int tag = NO_TAG;
    int zOrder = 0;
    Node* parent = nullptr;
    std::vector<Ref<Node>> children;
    std::vector<std::shared_ptr<RunningAction>> actions;
    std::vector<std::shared_ptr<Schedule>> schedules;
};

}  // namespace engine

#pragma once

#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/Layer.h"
#include "engine/Platform.h"
#include "engine/TouchDispatcher.h"

namespace engine {

class Task;

// Runs an application on a platform, one scene at a time. There is one director at a time, which `director()` finds.
// It has no loop of its own: the host feeds it input, steps it and draws what it lists.
class Director {
public:
    Director(const Platform& platform, Application& application);
    ~Director();

    // For the host.
    bool launch();
    void enterBackground();
    void enterForeground();
    void handleTouches(TouchPhase phase, std::span<const Touch> touches);
    void handleKeyRelease(int keyCode);
    // Advances by one frame interval: schedules, then actions. Does nothing while the animation is stopped.
    void step();
    // Shows the boxes that are waiting, as every step does at its end.
    void showMessageBoxes();
    // Replaces the list's contents with the current frame.
    void draw(DrawList& list) const;
    float getFrameInterval() const { return frameInterval; }
    bool isAnimating() const { return animating; }
    bool hasEnded() const { return ended; }

    // For the game.
    const Platform& platform() const { return services; }
    Assets& assets() { return assetCache; }
    bool openWindow(const std::string& title);
    // The design area is always shown whole, with borders where the window has another shape.
    void setDesignSize(Size size) { designSize = size; }
    Size getVisibleSize() const { return designSize; }
    void setFrameInterval(float seconds) { frameInterval = seconds; }
    void startAnimation() { animating = true; }
    void stopAnimation() { animating = false; }
    void end() { ended = true; }

    Scene* getRunningScene() const { return runningScene; }
    // Takes effect when the caller has returned to the engine; nothing more of the old scene runs after the caller.
    void replaceScene(Ref<Scene> scene);
    bool isLeavingScene() const { return nextScene != nullptr; }

    // May be called from any thread. The box is shown on the engine's, at the end of the next step.
    void showMessageBox(std::string text, std::string title);

    // For nodes.
    void takeOverTouch(const Touch& touch, const Node& owner) { touchDispatcher.takeOver(touch, owner); }
    void keepUntilEndOfFrame(Ref<Node> node) { removedNodes.push_back(std::move(node)); }

private:
    friend class Node;
    using Tasks = std::vector<std::shared_ptr<Task>>;

    struct MessageBox {
        std::string text;
        std::string title;
    };

    void advance(const Tasks& tasks, std::size_t count) const;
    void settle();

    Platform services;
    Application& application;
    Assets assetCache;
    Size designSize;
    float frameInterval = 1.f / 60;
    bool animating = true;
    bool ended = false;

    Ref<Scene> runningScene;
    Ref<Scene> nextScene;
    TouchDispatcher touchDispatcher;
    Tasks schedules;
    Tasks actions;
    std::vector<Ref<Node>> removedNodes;

    std::mutex messageBoxMutex;
    std::vector<MessageBox> messageBoxes;
};

Director& director();

}  // namespace engine

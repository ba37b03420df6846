/*
 * Runs the game step by step and puts off whatever must not happen while game code is running.
 * Launch, input and steps call into the game and then settle, which swaps scenes, lets go of
 * removed nodes and drops finished tasks. Until then the old scene stays alive, but its remaining
 * tasks and key handlers are skipped.
 */
#include "engine/Director.h"

#include <cassert>

#include "engine/Task.h"

namespace engine {
namespace {

Director* currentDirector = nullptr;

}  // namespace

Director& director() {
    assert(currentDirector);
    return *currentDirector;
}

Director::Director(const Platform& platform, Application& application)
    : services(platform), application(application), assetCache(platform.files, platform.media) {
    assert(!currentDirector);
    currentDirector = this;
}

Director::~Director() {
    // Nodes may still use the director as they go.
    replaceScene(Scene::create());
    // Tears the old scene down while director() still works, so the pointer may be cleared only
    // after this.
    settle();
    currentDirector = nullptr;
}

bool Director::launch() {
    const bool launched = application.onLaunch();
    settle();
    return launched;
}

bool Director::openWindow(const std::string& title) {
    return services.window.open(title, application.graphicsAttributes());
}

void Director::enterBackground() {
    application.onBackground();
    // Needs no settle of its own, as handleTouches ends with one.
    handleTouches(TouchPhase::Cancelled, touchDispatcher.activeTouches());
}

void Director::enterForeground() {
    application.onForeground();
    settle();
}

void Director::handleTouches(TouchPhase phase, std::span<const Touch> touches) {
    if (runningScene) touchDispatcher.dispatch(*runningScene, phase, touches);
    settle();
}

void Director::handleKeyRelease(int keyCode) {
    // A copy that keeps the nodes alive, because a handler may change the tree. It is worked from
    // the back, so the node walked last hears the key first.
    std::vector<Ref<Node>> nodes;
    if (runningScene) runningScene->walk([&](Node& node) { nodes.emplace_back(&node); });
    for (; !nodes.empty() && !isLeavingScene(); nodes.pop_back()) {
        if (nodes.back()->isListeningToKeys()) nodes.back()->onKeyReleased(keyCode);
    }
    settle();
}

void Director::step() {
    if (!animating) return;
    settle();
    // What is started during this step has its first turn in the next.
    const std::size_t actionCount = actions.size();
    advance(schedules, schedules.size());
    advance(actions, actionCount);
    settle();
    showMessageBoxes();
}

void Director::draw(DrawList& list) const {
    list.clear();
    if (runningScene) runningScene->drawTree(list, {});
}

void Director::replaceScene(Ref<Scene> scene) {
    // The last request wins. A scene that was waiting never ran, but is still cleaned up and kept
    // for now, in case its code is in use.
    if (nextScene) {
        nextScene->cleanup();
        keepUntilEndOfFrame(nextScene);
    }
    nextScene = std::move(scene);
}

void Director::showMessageBox(std::string text, std::string title) {
    const std::scoped_lock lock(messageBoxMutex);
    messageBoxes.push_back({std::move(text), std::move(title)});
}

void Director::advance(const Tasks& tasks, std::size_t count) const {
    // Goes by index because a task may start others, and the growing list would invalidate
    // iterators.
    for (std::size_t i = 0; i < count && !isLeavingScene(); ++i) tasks[i]->update(frameInterval);
}

// Does what had to wait until no game code was running.
void Director::settle() {
    if (nextScene) {
        touchDispatcher.forgetAll();
        if (runningScene) {
            runningScene->setRunning(false);
            runningScene->cleanup();
        }
        // Empties nextScene before the new scene starts, so a scene that asks for a replacement as
        // it starts has its request kept for the next settle.
        runningScene = std::exchange(nextScene, nullptr);
        runningScene->setRunning(true);
    }
    removedNodes.clear();
    for (Tasks* tasks : {&schedules, &actions}) {
        // Tasks leave the lists only here, never while advance is going through them.
        std::erase_if(*tasks, [](const auto& task) { return task->sweep(); });
    }
}

void Director::showMessageBoxes() {
    std::unique_lock lock(messageBoxMutex);
    // Takes the boxes out under the lock but shows them without it, so that other threads can add
    // more while one is open.
    const std::vector<MessageBox> due = std::exchange(messageBoxes, {});
    lock.unlock();
    for (const MessageBox& box : due) services.window.showMessageBox(box.text, box.title);
}

}  // namespace engine

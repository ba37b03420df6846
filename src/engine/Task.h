#pragma once

#include "engine/Action.h"

namespace engine {

// An action or a schedule under way on a node. The node and the director share it: the node finds, pauses and stops
// it, and the director advances all of them in the order in which they were started.
class Task {
public:
    explicit Task(Node& node) : node(&node) {}
    virtual ~Task() = default;

    void update(float seconds);
    void setPaused(bool paused) { isPaused = paused; }
    // Safe from inside the task's own call-back: the director lets go of it only between frames.
    void stop() { node = nullptr; }
    bool isStopped() const { return node == nullptr; }
    // Returns whether the task is stopped, and if so lets go of whatever its call-backs hold.
    virtual bool sweep() { return isStopped(); }

protected:
    virtual void advance(Node& node, float seconds) = 0;

private:
    Node* node;
    bool isPaused = false;
};

class RunningAction : public Task {
public:
    RunningAction(Node& node, Action action, int tag) : Task(node), tag(tag), action(std::move(action)) {}

    bool sweep() override;

    const int tag;

private:
    void advance(Node& node, float seconds) override;

    Action action;
    std::size_t stepIndex = 0;
    bool hasStepBegun = false;
    Action::Motion motion;
    double elapsed = 0;
};

class Schedule : public Task {
public:
    using Method = void (Node::*)(float);

    Schedule(Node& node, Method method, float interval, int repeats, float delay)
        : Task(node), method(method), interval(interval), repeats(repeats), wait(delay > 0 ? delay : interval) {}

    const Method method;

private:
    void advance(Node& node, float seconds) override;

    float interval;
    int repeats;
    double wait;
};

}  // namespace engine

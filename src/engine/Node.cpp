/*
 * Keeps the scene graph: placing nodes, adding and removing them, running their actions and
 * schedules, and drawing them. Children are held by reference and sorted by z, while the parent is
 * a plain pointer that is reset whenever the link ends. Tasks are listed both in their node and
 * with the director, so a node ends one by stopping it and not just by dropping it from its own
 * list. Drawing goes down the tree, handing on the transform and the clip.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cassert>

#include "engine/Director.h"
#include "engine/Task.h"

namespace engine {
namespace {

int nodesAlive = 0;

template <class Tasks, class Predicate>
void stopWhere(Tasks& tasks, const Predicate& shouldStop) {
    // Stops first and erases afterwards, so the list keeps its shape during the loop. Tasks that
    // had stopped earlier are swept out as well.
    for (const auto& task : tasks) {
        if (shouldStop(*task)) task->stop();
    }
    std::erase_if(tasks, [](const auto& task) { return task->isStopped(); });
}

}  // namespace

Node::Node() {
    ++nodesAlive;
}

Node::~Node() {
    --nodesAlive;
    stopTasks();
    // A child that is still referenced elsewhere outlives this node and must not keep a dangling
    // parent.
    for (Node* child : children) child->parent = nullptr;
}

int Node::liveCount() {
    return nodesAlive;
}

Transform Node::toParent() const {
    const Vec2 pivot = pointAt(anchor.x, anchor.y);
    // The cosine squeezes the height: a flip of 60 degrees halves it, and one of 180 turns the
    // node upside down.
    const float foreshortening = flip == 0 ? 1 : std::cos(toRadians(flip));
    Transform transform = Transform::of(position, -rotation, {scale.x, scale.y * foreshortening});
    // Shifts the origin so that the anchor stays put under scaling and turning. With size 100 by
    // 50, a centred anchor and scale 2, the pivot (50, 25) maps to (100, 50). The origin becomes
    // the position minus (100, 50), or minus (50, 25) if the anchor is ignored.
    transform.origin += (ignoresAnchor ? pivot : Vec2{}) - transform.applyToVector(pivot);
    return transform;
}

Transform Node::toWorld() const {
    return parent ? parent->toWorld() * toParent() : toParent();
}

Node* Node::getChildByTag(int childTag) const {
    const auto found = std::ranges::find(children, childTag, &Node::tag);
    return found == children.end() ? nullptr : found->get();
}

void Node::setZOrder(int z) {
    zOrder = z;
    if (!parent) return;
    // Holds the node while it is out of the parent's list, where the last reference may have been.
    const Ref<Node> self = this;
    std::erase(parent->children, self);
    parent->insertChild(self);
}

void Node::adopt(Ref<Node> child, int z) {
    assert(!child->parent);
    child->parent = this;
    child->zOrder = z;
    child->setRunning(running);
    insertChild(std::move(child));
}

void Node::insertChild(Ref<Node> child) {
    // The upper bound puts a node behind its equals: a new 0 among 0, 0, 1 goes third. Setting the
    // same z again therefore moves a node to the end of its group.
    const auto place = std::ranges::upper_bound(children, child->zOrder, {}, &Node::zOrder);
    children.insert(place, std::move(child));
}

Ref<Node> Node::detach() {
    Ref<Node> self = this;
    if (parent) std::erase(parent->children, self);
    parent = nullptr;
    setRunning(false);
    return self;
}

void Node::removeFromParent() {
    if (!parent) return;
    // Handed over before the clean-up, so that dropping call-backs cannot destroy the node while
    // it is still at work.
    director().keepUntilEndOfFrame(detach());
    cleanup();
}

void Node::removeAllChildren() {
    while (!children.empty()) children.back()->removeFromParent();
}

void Node::moveToParent(Node& newParent, int z) {
    // Detaching comes first because `adopt` insists on a node without a parent; it then takes over
    // the new parent's running state.
    newParent.adopt(detach(), z);
}

void Node::cleanup() {
    stopTasks();
    for (Node* child : children) child->cleanup();
}

void Node::setRunning(bool isNowRunning) {
    walk([=](Node& node) { node.running = isNowRunning; });
}

void Node::runAction(Action action, int actionTag) {
    std::erase_if(actions, [](const auto& running) { return running->isStopped(); });
    actions.push_back(std::make_shared<RunningAction>(*this, std::move(action), actionTag));
    director().actions.push_back(actions.back());
}

bool Node::hasAction(int actionTag) const {
    return std::ranges::any_of(actions,
                               [=](const auto& action) { return action->tag == actionTag && !action->isStopped(); });
}

void Node::stopActionByTag(int actionTag) {
    stopWhere(actions, [=](const RunningAction& action) { return action.tag == actionTag; });
}

void Node::stopAllActions() {
    stopWhere(actions, [](const Task&) { return true; });
}

void Node::addSchedule(Method method, float interval, int repeats, float delay) {
    // Stopped schedules go first, or one of them would keep the same method from being scheduled
    // again.
    std::erase_if(schedules, [](const auto& schedule) { return schedule->isStopped(); });
    if (std::ranges::any_of(schedules, [=](const auto& schedule) { return schedule->method == method; })) return;
    schedules.push_back(std::make_shared<Schedule>(*this, method, interval, repeats, delay));
    director().schedules.push_back(schedules.back());
}

void Node::removeSchedule(Method method) {
    stopWhere(schedules, [=](const Schedule& schedule) { return schedule.method == method; });
}

void Node::stopTasks() {
    stopAllActions();
    stopWhere(schedules, [](const Task&) { return true; });
}

void Node::pause() {
    setPaused(true);
}

void Node::resume() {
    setPaused(false);
}

void Node::setPaused(bool paused) {
    areTouchesPaused = areKeysPaused = paused;
    for (const auto& action : actions) action->setPaused(paused);
    for (const auto& schedule : schedules) schedule->setPaused(paused);
}

void Node::drawTree(DrawList& list, const Transform& parentToWorld, const std::optional<Rect>& clip) const {
    // A transparent node with children goes on, since they do not share its opacity.
    if (!visible || (color.a == 0 && children.empty())) return;
    const Transform nodeToWorld = parentToWorld * toParent();

    const bool clips = clipsChildren();
    std::optional<Rect> innerClip = clip;
    if (clips) {
        const Rect bounds = nodeToWorld.bounds(getLocalBounds());
        // Cut to the outer clip, because a new clip replaces the last one and would otherwise let
        // children draw outside an ancestor's bounds.
        innerClip = clip ? bounds.clippedTo(*clip) : bounds;
        list.emplace_back(Clip{innerClip});
    }
    auto child = children.begin();
    for (; child != children.end() && (*child)->zOrder < 0; ++child) (*child)->drawTree(list, nodeToWorld, innerClip);
    if (color.a > 0) draw(list, nodeToWorld);
    for (; child != children.end(); ++child) (*child)->drawTree(list, nodeToWorld, innerClip);
    // Puts the outer clip back for whatever is drawn next; without one, this lifts the limit.
    if (clips) list.emplace_back(Clip{clip});
}

}  // namespace engine

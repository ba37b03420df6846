/*
 * Routes touches to nodes by keeping one claim for each finger that is down. `begin` fills the
 * claim by asking the listeners under the finger, and later phases go only to the owners recorded
 * there. Within an event, the one-by-one handlers run before the all-at-once ones. Handlers may
 * change claims and nodes as they run, so loops work on copies and ask for a node's mode again
 * before calling it.
 */
#include "engine/TouchDispatcher.h"

#include <algorithm>

#include "engine/Director.h"

namespace engine {
namespace {

// A handler may pause or remove any node or replace the scene, so this is asked again before each call.
TouchMode modeOf(const Node& node) {
    return director().isLeavingScene() ? TouchMode::None : node.getActiveTouchMode();
}

bool listensOneByOne(const Node& node) {
    return modeOf(node) == TouchMode::Observe || modeOf(node) == TouchMode::Swallow;
}

std::vector<Ref<Node>> listenersTopmostFirst(Node& scene, Vec2 location) {
    std::vector<Ref<Node>> listeners;
    // A node that clips its children fails the first test when the touch is outside it.
    scene.walk([=](const Node& node) { return !node.clipsChildren() || node.containsWorldPoint(location); },
               [&](Node& node) {
                   if (modeOf(node) != TouchMode::None) listeners.emplace_back(&node);
               });
    // The node that `walk` reaches last is asked first.
    std::ranges::reverse(listeners);
    return listeners;
}

}  // namespace

void TouchDispatcher::dispatch(Node& scene, TouchPhase phase, std::span<const Touch> touches) {
    for (const Touch& touch : touches) {
        if (phase == TouchPhase::Began) {
            begin(scene, touch);
        } else {
            continueOneByOne(phase, touch);
        }
    }
    dispatchAllAtOnce(phase, touches);
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        // Claims go last, because `dispatchAllAtOnce` still looks up the owners of a touch that is
        // ending.
        for (const Touch& touch : touches) claims.erase(touch.id);
    }
}

void TouchDispatcher::takeOver(const Touch& touch, const Node& owner) {
    for (Node* other : ownersOf(touch)) {
        if (other == &owner) continue;
        // The claim is dropped before the handler runs, so a nested call no longer finds this
        // owner. An all-at-once node loses the touch without being told.
        std::erase(claims[touch.id].owners, other);
        if (listensOneByOne(*other)) other->onTouchCancelled(touch);
    }
}

std::vector<Touch> TouchDispatcher::activeTouches() const {
    std::vector<Touch> touches;
    touches.reserve(claims.size());
    // Includes touches that no node claimed, in order of id.
    for (const auto& [id, claim] : claims) touches.push_back({id, claim.location});
    return touches;
}

void TouchDispatcher::begin(Node& scene, const Touch& touch) {
    // A finger cannot come down twice, so its last touch must have ended unreported.
    if (claims.contains(touch.id)) dispatch(scene, TouchPhase::Cancelled, {&touch, 1});

    Claim& claim = claims[touch.id] = {touch.location, {}};
    const std::vector<Ref<Node>> listeners = listenersTopmostFirst(scene, touch.location);
    for (Node* node : listeners) {
        // Read before `onTouchBegan`, which may pause or remove the node and so change its mode.
        const bool swallows = modeOf(*node) == TouchMode::Swallow;
        if (!listensOneByOne(*node) || !node->onTouchBegan(touch)) continue;
        claim.owners.emplace_back(node);
        // Leaves out the nodes further down and all the all-at-once listeners.
        if (swallows) return;
    }
    // Reached only if nobody swallowed the touch. These nodes join without being asked;
    // `dispatchAllAtOnce` tells them afterwards.
    for (Node* node : listeners) {
        if (modeOf(*node) == TouchMode::AllAtOnce) claim.owners.emplace_back(node);
    }
}

void TouchDispatcher::continueOneByOne(TouchPhase phase, const Touch& touch) {
    // Ignores a finger whose beginning is not on record, for instance after `forgetAll`. The
    // lookup below would otherwise create a claim for it.
    if (!claims.contains(touch.id)) return;
    claims[touch.id].location = touch.location;
    for (Node* node : ownersOf(touch)) {
        if (!listensOneByOne(*node)) continue;
        if (phase == TouchPhase::Moved) node->onTouchMoved(touch);
        if (phase == TouchPhase::Ended) node->onTouchEnded(touch);
        if (phase == TouchPhase::Cancelled) node->onTouchCancelled(touch);
    }
}

void TouchDispatcher::dispatchAllAtOnce(TouchPhase phase, std::span<const Touch> touches) {
    using Share = std::pair<Ref<Node>, std::vector<Touch>>;
    // Groups the touches by owner before any handler runs, so that a node gets one call per event.
    // If N owns touches 1 and 2 and M owns only 2, N receives both together and M receives just
    // the second.
    std::vector<Share> shares;
    for (const Touch& touch : touches) {
        for (const Ref<Node>& node : ownersOf(touch)) {
            auto share = std::ranges::find_if(shares, [&](const Share& known) { return known.first == node; });
            if (share == shares.end()) share = shares.insert(share, {node, {}});
            share->second.push_back(touch);
        }
    }
    for (const auto& [node, owned] : shares) {
        // One-by-one owners are in `shares` too, and drop out here.
        if (modeOf(*node) != TouchMode::AllAtOnce) continue;
        if (phase == TouchPhase::Began) node->onTouchesBegan(owned);
        if (phase == TouchPhase::Moved) node->onTouchesMoved(owned);
        if (phase == TouchPhase::Ended) node->onTouchesEnded(owned);
        if (phase == TouchPhase::Cancelled) node->onTouchesCancelled(owned);
    }
}

// Returns a copy, since a handler may call `takeOver` and shrink the list while a caller is
// looping over it.
std::vector<Ref<Node>> TouchDispatcher::ownersOf(const Touch& touch) const {
    const auto claim = claims.find(touch.id);
    return claim == claims.end() ? std::vector<Ref<Node>>{} : claim->second.owners;
}

}  // namespace engine

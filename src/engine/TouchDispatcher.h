#pragma once

#include <map>
#include <span>
#include <vector>

#include "engine/Node.h"

namespace engine {

// Decides who owns a touch when it begins, and tells those nodes, and no others, about the rest of it.
class TouchDispatcher {
public:
    void dispatch(Node& scene, TouchPhase phase, std::span<const Touch> touches);
    // Cancels the touch for all of its owners but this one.
    void takeOver(const Touch& touch, const Node& owner);
    std::vector<Touch> activeTouches() const;
    void forgetAll() { claims.clear(); }

private:
    struct Claim {
        Vec2 location;
        std::vector<Ref<Node>> owners;
    };

    void begin(Node& scene, const Touch& touch);
    void continueOneByOne(TouchPhase phase, const Touch& touch);
    void dispatchAllAtOnce(TouchPhase phase, std::span<const Touch> touches);
    std::vector<Ref<Node>> ownersOf(const Touch& touch) const;

    std::map<int, Claim> claims;
};

}  // namespace engine

/*
 * Walks a node tree in drawing order and lists the sprites, labels and skeletons in it. collect()
 * carries the transform and the clipping area down the tree, describe() turns a node into a
 * SeenNode, and showsThrough() drops those that lie outside the clip.
 */
#include "harness/SeenNode.h"

#include "engine/Label.h"
#include "engine/Skeleton.h"
#include "engine/Sprite.h"

namespace qdr {
namespace {

using namespace engine;

// Gives nothing for a plain node, whose children are still visited. The position is in the
// parent's space and the bounds are in the node's own, hence the two transforms.
std::optional<SeenNode> describe(Node& node, const Transform& parentToWorld, const Transform& nodeToWorld) {
    const auto seenAs = [&](SeenNode::Kind kind, std::string name, const Rect& bounds,
                            std::string_view animation = "") {
        return SeenNode{kind,
                        std::move(name),
                        std::string(animation),
                        parentToWorld.apply(node.getPosition()),
                        nodeToWorld.bounds(bounds),
                        node.getOpacity(),
                        &node};
    };
    if (const auto* sprite = dynamic_cast<Sprite*>(&node)) {
        return seenAs(SeenNode::Kind::Image, withoutFolder(sprite->getImageFile()), node.getLocalBounds());
    }
    if (const auto* label = dynamic_cast<Label*>(&node)) {
        return seenAs(SeenNode::Kind::Text, label->getString(), label->getTextBounds());
    }
    if (const auto* skeleton = dynamic_cast<Skeleton*>(&node)) {
        return seenAs(SeenNode::Kind::Skeleton, withoutFolder(skeleton->getName()), node.getLocalBounds(),
                      skeleton->getAnimationName());
    }
    return std::nullopt;
}

// Touching edges do not count as overlap: a box from 0 to 10 is not seen in a clip that starts at
// 10.
bool showsThrough(const Rect& box, const std::optional<Rect>& clip) {
    return !clip || (box.x < clip->right() && clip->x < box.right() && box.y < clip->top() && clip->y < box.top());
}

void collect(Node& node, const Transform& parentToWorld, std::optional<Rect> clip, std::vector<SeenNode>& seen) {
    // Leaves out the whole subtree, not just this node.
    if (!node.isVisible()) return;
    const Transform nodeToWorld = parentToWorld * node.toParent();
    if (node.clipsChildren()) {
        const Rect bounds = nodeToWorld.bounds(node.getLocalBounds());
        // Nested clips narrow each other, and without an outer one the bounds are clipped to
        // themselves. As clip is a copy, the siblings keep the wider area.
        clip = bounds.clippedTo(clip.value_or(bounds));
    }
    const std::vector<Ref<Node>>& children = node.getChildren();
    auto child = children.begin();
    // Relies on the children being sorted by Z order: with -1, 0 and 2, the first is listed before
    // the node and the others after it.
    for (; child != children.end() && (*child)->getZOrder() < 0; ++child) collect(**child, nodeToWorld, clip, seen);
    std::optional<SeenNode> own = describe(node, parentToWorld, nodeToWorld);
    if (own && showsThrough(own->box, clip)) seen.push_back(std::move(*own));
    for (; child != children.end(); ++child) collect(**child, nodeToWorld, clip, seen);
}

}  // namespace

std::vector<SeenNode> seeTree(Node& root) {
    std::vector<SeenNode> seen;
    collect(root, {}, std::nullopt, seen);
    return seen;
}

}  // namespace qdr

#pragma once

#include "engine/Node.h"

namespace engine {

// A node of the screen's size that is placed by its bottom left corner but scales about its centre.
class Layer : public Creatable<Layer, Node> {
public:
    Layer();
};

class LayerColor : public Creatable<LayerColor, Layer> {
public:
    explicit LayerColor(Color color = CLEAR);
    LayerColor(Color color, Size size);

protected:
    void draw(DrawList& list, const Transform& nodeToWorld) const override;
};

class Scene : public Creatable<Scene, Layer> {
public:
    Scene() = default;
    explicit Scene(const Ref<Node>& content) { addChild(content); }
};

}  // namespace engine

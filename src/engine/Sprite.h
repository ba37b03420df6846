#pragma once

#include <string>

#include "engine/Node.h"

namespace engine {

// An image, placed by its centre.
class Sprite : public Creatable<Sprite, Node> {
public:
    explicit Sprite(const std::string& imageFile);

    // Also takes on the image's size.
    void setTexture(const std::string& imageFile);
    const std::string& getImageFile() const { return file; }

protected:
    void draw(DrawList& list, const Transform& nodeToWorld) const override;
    // `part` is in fractions of the image, from its bottom left corner.
    void drawPart(DrawList& list, const Transform& nodeToWorld, const Rect& part) const;

private:
    std::string file;
    const Image* image = nullptr;
};

// A bar: a sprite that shows a percentage of its image. It fills from the left unless told otherwise.
class ProgressTimer : public Creatable<ProgressTimer, Sprite> {
public:
    using Creatable::Creatable;

    float getPercentage() const { return percentage; }
    virtual void setPercentage(float percent);
    // The point that the bar shrinks towards, in fractions of the image.
    void setMidpoint(Vec2 point) { midpoint = point; }
    // How much each axis follows the percentage, from 0 (always whole) to 1.
    void setBarChangeRate(Vec2 rate) { changeRate = rate; }

protected:
    void draw(DrawList& list, const Transform& nodeToWorld) const override;

private:
    float percentage = 100;
    Vec2 midpoint{0, 0};
    Vec2 changeRate{1, 0};
};

}  // namespace engine

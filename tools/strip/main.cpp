// Draws every animation of a skeleton as a row of frames, exactly as the game would show them.

#include <algorithm>
#include <iostream>

#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Skeleton.h"
#include "harness/EmptyApplication.h"
#include "harness/Harness.h"

namespace {

using namespace engine;

// Both ends of the animation are shown, so 8 frames have 7 gaps: 1.4 s gives moments 0.2 s apart.
constexpr int FRAMES = 8;
constexpr float MARGIN = 8;
constexpr float CAPTION_HEIGHT = 24;
constexpr float MIN_WIDTH = 320;
constexpr Color SNOW{157, 180, 211};

// Returns a node that holds the frames side by side under a caption, and is as large as they are.
Ref<Node> makeStrip(qdr::Harness& harness, const std::string& name, const SkeletonData::Animation& animation,
                    float scale) {
    Node* strip = director().getRunningScene()->addChild(Node::create());
    for (int frame = 0; frame < FRAMES; ++frame) {
        Skeleton* figure = strip->addChild(Skeleton::create(name));
        // Set before the boxes are measured below, so that the cell has the scaled size.
        figure->setScale(scale);
        figure->setAnimation(animation.name, false);
        // So that one step takes it to its moment.
        figure->setTimeScale(animation.length * static_cast<float>(frame) / (FRAMES - 1) /
                             director().getFrameInterval());
    }
    // A single step for all the figures, each with its own time scale. Frame 0 has the scale 0 and
    // stays at the start.
    harness.step();
    // The next strip steps the same scene again, and this one has to keep its poses.
    strip->cleanup();

    // The figures have not been placed yet, so their boxes share an origin. Their union is one
    // cell that fits each frame, and equal cells keep the movement between frames comparable.
    Rect cell;
    for (const Node* figure : strip->getChildren()) cell = cell.unitedWith(figure->getBoundingBox());
    // Makes up for a cell that does not start at zero: with its left edge at -30, the figure is
    // put at 38 and its edge lands on the margin of 8.
    Vec2 place = Vec2{MARGIN, MARGIN} - cell.origin();
    for (Node* figure : strip->getChildren()) {
        figure->setPosition(place);
        place.x += cell.width + MARGIN;
    }
    // Adding cell.x takes the shift out again. A cell 100 wide gives 8 + 8 * 108 = 872.
    strip->setContentSize({place.x + cell.x, cell.height + MARGIN + CAPTION_HEIGHT});

    const std::string text = formatted("%s, %.2f s", animation.name.c_str(), animation.length);
    Label* caption = strip->addChildAt(Label::create(text, "GROBOLD.ttf", 18), {MARGIN, cell.height + MARGIN});
    caption->setAnchor({0, 0});
    caption->setColor(BLACK);
    return strip;
}

}  // namespace

int main(int argumentCount, char** arguments) {
    const float scale = argumentCount == 4 ? std::strtof(arguments[3], nullptr) : 0;
    // Catches a wrong number of arguments, a text that is no number, both of which give 0, and
    // also NaN, which fails the comparison.
    if (!(scale > 0)) {
        std::cerr << "Usage: qdr-strip OUT.png SKELETON SCALE\n";
        return EXIT_FAILURE;
    }
    const std::string name = arguments[2];
    // The sizes are empty for now, as the sheet can be measured only once the strips exist.
    qdr::Harness harness({}, std::make_unique<qdr::EmptyApplication>(Size{}));
    harness.launch();

    Size sheet{MIN_WIDTH, 0};
    const auto& animations = director().assets().skeleton(name + ".json", name + ".atlas").animations;
    // Y grows upwards, so going backwards leaves the first animation at the top.
    for (const auto& animation : std::vector(animations.rbegin(), animations.rend())) {
        const Ref<Node> strip = makeStrip(harness, name, animation, scale);
        strip->setPosition({0, sheet.height});
        const auto [width, height] = strip->getContentSize();
        // Rounded up to whole units, because the sheet also becomes the frame's size in pixels.
        sheet = {std::ceil(std::max(sheet.width, width)), std::ceil(sheet.height + height)};
    }
    // Z order -1 puts the background behind the strips, though it is added last.
    director().getRunningScene()->addChild(LayerColor::create(SNOW, sheet), -1);
    director().setDesignSize(sheet);
    // Equal to the design size, so that one unit is one pixel. The window is made in shot(), and
    // so takes this size.
    harness.setFrameSize(sheet);

    // A skeleton without animations writes no file and counts as a failure.
    const bool isWritten = !animations.empty() && harness.shot(arguments[1]);
    for (const std::string& error : harness.takeErrors()) std::cerr << error << '\n';
    if (!isWritten) std::cerr << "Cannot write " << arguments[1] << '\n';
    return isWritten ? EXIT_SUCCESS : EXIT_FAILURE;
}

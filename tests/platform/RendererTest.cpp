/*
 * Draws small scenes made of generated images, text and skeletons, then reads the finished frame
 * back and checks its pixels. Areas given to the scene count y upwards from the bottom, while
 * frames count it downwards from the top, so an expected place has to be turned over. Most checks
 * boil down to the box around the pixels of one colour, which shows position, size and clipping in
 * one comparison.
 */
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Skeleton.h"
#include "support/SceneTest.h"

namespace qdr {
namespace {

using namespace engine;
using platform::Bitmap;

class Rendering : public SceneTest {
protected:
    // The image is stretched to fill the area whatever its own size, with its centre on the area's
    // centre.
    Sprite* show(const std::string& name, const Bitmap& pixels, const Rect& area) {
        Sprite* sprite = scene().addChildAt(Sprite::create(writeImage(name, pixels)), area.center());
        sprite->scaleToSize(area.size());
        return sprite;
    }

    // The box around the pixels that pass, counted from the top left corner.
    static Rect extentOf(const Bitmap& frame, const std::function<bool(Color)>& passes) {
        // Stays unset until a pixel passes, so that the box grows from that pixel and not from an
        // empty one at the corner. If none passes, the result is an empty Rect.
        std::optional<Rect> extent;
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                const Rect pixel(x, y, 1, 1);
                if (passes(frame.at(x, y))) extent = pixel.unitedWith(extent.value_or(pixel));
            }
        }
        return extent.value_or(Rect{});
    }
    static Rect extentOf(const Bitmap& frame, Color color) {
        return extentOf(frame, [=](Color pixel) { return pixel == color; });
    }
};

// At half size and below a border of 40, the view's top edge at 140 lands on row (640 - 140) / 2 +
// 40 = 290. Its 200 by 100 show as 100 by 50, although the red layer starts outside it. The
// backdrop reaches far past the design area, so only the borders may stay black.
TEST_F(Rendering, ShowsTheDesignAreaWholeBetweenBordersAndClips) {
    setFrameSize({568, 400});
    show("backdrop.png", {800, 600, GREEN}, {-500, -500, 3000, 3000});
    ScrollView* view = scene().addChildAt(ScrollView::create(Size{200, 100}), {100, 40});
    view->getInnerContainer()->addChildAt(LayerColor::create(RED), {-50, -50});
    scene().addChildAt(LayerColor::create(WHITE, Size{20, 20}), {1116, 620});

    const Bitmap frame = render();
    EXPECT_EQ(extentOf(frame, [](Color pixel) { return pixel != BLACK; }), Rect(0, 40, 568, 320));
    EXPECT_EQ(extentOf(frame, RED), Rect(50, 290, 100, 50));
    EXPECT_EQ(extentOf(frame, WHITE), Rect(558, 40, 10, 10));
}

TEST_F(Rendering, ImageIsUprightTintedAndBlended) {
    Bitmap flag(2, 2, WHITE);
    flag.at(0, 0) = BLACK;
    scene().addChild(LayerColor::create(GREEN));
    Sprite* sprite = show("flag.png", flag, {0, 540, 100, 100});
    sprite->setColor(RED);
    // An opacity of 51 is a fifth of 255: the green beneath keeps 204 and the tint adds 51 of red
    // where the flag is white. The flag's black pixel adds nothing, and finding it at the top
    // shows that the image is upright.
    sprite->setOpacity(51);

    const Bitmap frame = render();
    EXPECT_EQ(frame.at(10, 10), (Color{0, 204, 0}));
    EXPECT_EQ(frame.at(10, 90), (Color{51, 204, 0}));
}

// The white halves meet within a pixel, at 500.3, where a seam would let the black ground through.
// The dot's clear pixels would darken the white around it if they bled in. Red and green are there
// as neighbours only: the first is covered, the second smaller than a pixel.
TEST_F(Rendering, EnlargedImagesHaveNoFringeNoSeamAndNothingOfTheirNeighbours) {
    Bitmap dot(5, 5, CLEAR);
    dot.at(2, 2) = WHITE;
    show("red.png", {4, 4, RED}, {0, 0, 10, 10});
    show("left.png", {4, 4, WHITE}, {0, 0, 500.3, 640});
    show("right.png", {4, 4, WHITE}, {500.3, 0, 635.7, 640});
    show("dot.png", dot, {100, 100, 300, 300})->setRotation(30);
    show("green.png", {4, 4, GREEN}, {0, 0, 0.1, 0.1});
    EXPECT_EQ(extentOf(render(), [](Color pixel) { return pixel.r < 254 || pixel.g < 254; }), Rect());
}

TEST_F(Rendering, ShrunkImageKeepsItsFineLinesWhereverItStands) {
    Bitmap grid(64, 64, BLACK);
    // Makes every fourth column white, so the average is 255 / 4, about 64. Picking single pixels
    // while shrinking 64 columns to 13 would give black or white instead, and change with the
    // sprite's position.
    for (int i = 0; i < 64 * 64; i += 4) grid.at(i % 64, i / 64) = WHITE;
    Sprite* sprite = show("grid.png", grid, {0, 0, 13, 13});
    for (const double x : {8.0, 8.2, 8.4}) {
        sprite->setPosition({x, 8});
        EXPECT_NEAR(render().at(8, 632).r, 64, 2);
    }
}

TEST_F(Rendering, TextIsSharpAtAnyScaleWithItsOutlineEvenlyAroundIt) {
    Label* letter = scene().addChildAt(Label::create("H", "GROBOLD.ttf", 20), {500, 320});
    letter->setOutline(RED, 1);
    letter->setScale(10);
    const Bitmap frame = render();
    const Rect fill = extentOf(frame, WHITE);
    // Takes in the half-covered pixels at the letter's edge as well as the full ones. The outline
    // of 1 is scaled by 10 on either side, hence the 20 further down.
    const Rect blur = extentOf(frame, [](Color pixel) { return pixel.g > 0; });
    const Rect outline = extentOf(frame, RED);
    EXPECT_LT(fill.center().distanceTo({500, 320}), 12);
    EXPECT_LE(blur.width - fill.width, 4);
    EXPECT_NEAR(outline.width - fill.width, 20, 2);
    EXPECT_LT(outline.center().distanceTo(fill.center()), 1.5);
}

// The four kinds are added in turn, so a change of texture or drawing state between any two of
// them would raise the count.
TEST_F(Rendering, CrowdOfSkeletonsSpritesFillsAndTextIsOneDrawCall) {
    for (int i = 0; i < 60; ++i) {
        const Vec2 place{100 + i * 15., 100 + i % 5 * 80.};
        scene().addChildAt(Sprite::create("shadow.png"), place);
        scene().addChildAt(Skeleton::create(i % 2 == 0 ? "zombie_mota" : "soldier"), place);
        scene().addChildAt(LayerColor::create(RED, Size{40, 5}), place);
        scene().addChildAt(Label::create(std::to_string(i), "GROBOLD.ttf", 20), place)->setOutline(BLACK, 2);
    }
    render();
    EXPECT_EQ(drawCalls(), 1);
}

TEST_F(Rendering, StaysRightWhenThereAreMoreImagesThanRoomForThem) {
    const auto shadeOf = [](int i) { return Color{static_cast<std::uint8_t>(i + 1), 0, 0}; };
    // More than a page of small ones, and more large ones than are kept.
    constexpr int COUNT = 48;
    std::vector<Sprite*> sprites(COUNT);
    for (int i = 0; i < COUNT; ++i) {
        const int side = i % 8 == 0 ? 1000 : 540;
        // Each image starts 10 to the right of the one before and covers the rest of it, so column
        // i * 10 + 5 shows image i alone.
        sprites[i] = show(std::to_string(i) + ".png", {side, side, shadeOf(i)}, {i * 10., 0, 300, 10});
    }
    // Going down to one image and back to all makes the renderer bring back those that it may have
    // dropped meanwhile.
    for (const int shown : {COUNT, 1, COUNT}) {
        for (int i = 0; i < COUNT; ++i) sprites[i]->setVisible(i < shown);
        render();
        // The second of two equal frames is checked, so that whatever the first one did to the
        // stored images has taken effect.
        const Bitmap frame = render();
        for (int i = 0; i < shown; ++i) EXPECT_EQ(frame.at(i * 10 + 5, 635), shadeOf(i));
    }
}

}  // namespace
}  // namespace qdr

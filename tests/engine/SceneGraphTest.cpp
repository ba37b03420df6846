/*
 * Checks what nodes measure and draw, how labels are laid out, what replacing a scene stops and
 * where assets are looked up. Most drawing checks use drawn, which has the director fill a
 * DrawList and keeps the entries of one kind in drawing order. The shared image is 40 by 20, so
 * the expected boxes can be worked out by hand.
 */
#include <chrono>

#include "engine/Label.h"
#include "engine/Menu.h"
#include "support/SceneTest.h"

namespace qdr {
namespace {

using namespace engine;

class SceneGraph : public SceneTest {
protected:
    static Ref<Label> label(const std::string& text) { return Label::create(text, "GROBOLD.ttf", 20); }

    template <class Entry>
    static std::vector<Entry> drawn() {
        DrawList list;
        director().draw(list);
        std::vector<Entry> entries;
        for (const auto& entry : list) {
            if (const auto* wanted = std::get_if<Entry>(&entry)) entries.push_back(*wanted);
        }
        return entries;
    }

    const std::string wide = writeImage("wide.png", {40, 20, WHITE});
};

TEST_F(SceneGraph, BoundingBoxIsInTheParentsSpaceAndCoversRotationAndMirroringButNotChildren) {
    Node* parent = scene().addChildAt(Node::create(), {500, 500});
    Sprite* sprite = parent->addChildAt(Sprite::create(wide), {100, 50});
    sprite->addChildAt(Sprite::create(wide), {300, 300});
    // The sprite is placed by its centre: 100 - 20 = 80 and 50 - 10 = 40. The child far outside
    // adds nothing.
    EXPECT_EQ(sprite->getBoundingBox(), Rect(80, 40, 40, 20));

    sprite->setAnchor({0, 0});
    // Mirrored about its corner at x = 100, the doubled width of 80 reaches left to 20. The
    // quarter turn is clockwise, which swings that part upwards from y = 50.
    sprite->setScale(-2, 1);
    EXPECT_EQ(sprite->getBoundingBox(), Rect(20, 50, 80, 20));
    sprite->setRotation(90);
    EXPECT_TRUE(isNear(sprite->getBoundingBox(), {100, 50, 20, 80}));

    // Rectangles that merely touch count as intersecting; a gap of 0.1 does not.
    EXPECT_TRUE(Rect(0, 0, 10, 10).intersects({10, 10, 5, 5}));
    EXPECT_FALSE(Rect(0, 0, 10, 10).intersects({10.1, 0, 5, 5}));
}

TEST_F(SceneGraph, LayerIsPlacedByItsCornerButScalesAboutItsCentre) {
    LayerColor* layer = scene().addChildAt(LayerColor::create(RED, Size{100, 60}), {10, 20});
    layer->setScale(0.5);
    // The unscaled layer has its centre at (60, 50), and half its size around that starts at 60 -
    // 25 = 35 and 50 - 15 = 35. Once the anchor counts, the centre itself lies at (10, 20), hence
    // -15 and 5.
    EXPECT_EQ(layer->getBoundingBox(), Rect(35, 35, 50, 30));
    layer->setIgnoresAnchorForPosition(false);
    EXPECT_EQ(layer->getBoundingBox(), Rect(-15, 5, 50, 30));
}

TEST_F(SceneGraph, DrawsByZThenInTheOrderAddedWithNegativeZBehindTheParent) {
    Label* parent = scene().addChild(label("c"));
    const Ref<Label> raisedBeforehand = label("f");
    // A z set before the node has a parent must survive an addChild that names none.
    raisedBeforehand->setZOrder(2);
    parent->addChild(raisedBeforehand);
    parent->addChild(label("d"));
    parent->addChild(label("e"));
    parent->addChild(label("b"), -1);
    // The change from 5 to -2 after adding must sort the child again, here even to the other side
    // of its parent.
    parent->addChild(label("a"), 5)->setZOrder(-2);
    parent->addChild(label("hidden"))->setVisible(false);

    std::u32string order;
    for (const Glyph& glyph : drawn<Glyph>()) order += glyph.character;
    EXPECT_EQ(order, U"abcdef");
    EXPECT_EQ(texts(), (Strings{"a", "b", "c", "d", "e", "f"}));
}

TEST_F(SceneGraph, OnlyAMenuItemPassesItsOpacityOn) {
    Sprite* slot = scene().addChild(Sprite::create(wide));
    slot->addChild(Sprite::create(wide));
    slot->setColor(BLACK);
    slot->setOpacity(0);
    // The one quad left is the child's: the slot at opacity 0 is not drawn, and neither its colour
    // nor its opacity reaches the child.
    ASSERT_EQ(drawn<Quad>().size(), 1);
    EXPECT_EQ(drawn<Quad>()[0].color, WHITE);

    MenuItemImage* item = scene().addChild(MenuItemImage::create(wide, wide, nullptr));
    item->addChild(label("Buy"));
    item->setOpacity(100);
    EXPECT_EQ(find("Buy").opacity, 100);
}

TEST_F(SceneGraph, NewTextureSetsTheSizeAndABarShowsPartOfIt) {
    ProgressTimer* bar = scene().addChildAt(ProgressTimer::create(wide), {50, 5});
    bar->setTexture(writeImage("long.png", {100, 10, WHITE}));
    EXPECT_EQ(bar->getContentSize(), Size(100, 10));

    bar->setPercentage(25);
    // 25 percent of the new width of 100 is 25; a size kept from the old texture would give 10.
    EXPECT_EQ(drawn<Quad>()[0].source, Rect(0, 0, 25, 10));
    EXPECT_EQ(drawn<Quad>()[0].corners[2], Vec2(25, 10));
    // A midpoint at the bottom with change only in height makes the bar grow upwards at full
    // width. Half of it is the lower half of the image, which starts at row 5 because image rows
    // count from the top.
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({0, 1});
    bar->setPercentage(50);
    EXPECT_EQ(drawn<Quad>()[0].source, Rect(0, 5, 100, 5));
}

TEST_F(SceneGraph, LabelBreaksBetweenWordsToFitItsBoxAndAlignsInIt) {
    Label* text = scene().addChild(label("hold the"));
    const Size oneLine = text->getContentSize();
    text->setString("hold the line");
    // The box is one unit wider than the first two words, so the third wraps and right alignment
    // leaves that unit on the left. Two lines centred in 200 start one line height below 100.
    text->setTextBox({oneLine.width + 1, 200}, HAlign::Right, VAlign::Center);
    EXPECT_TRUE(isNear(text->getTextBounds(), {1, 100 - oneLine.height, oneLine.width, 2 * oneLine.height}));

    // Both characters take several bytes in UTF-8 but must give one glyph each.
    text->setString("é…");
    ASSERT_EQ(drawn<Glyph>().size(), 2);
    EXPECT_EQ(drawn<Glyph>()[1].character, U'…');
}

// Text from outside can hold a word of any length. Laying it out must take time in step with its length: a pass over
// the line for each letter takes tens of seconds over this one.
TEST_F(SceneGraph, LabelLaysOutAVeryLongWordQuicklyAndGivesItALineOfItsOwn) {
    const std::string word(200000, 'W');
    const auto start = std::chrono::steady_clock::now();
    const Size wordSize = label(word)->getContentSize();
    Label* text = scene().addChild(label("Earn " + word + " gold"));
    text->setTextBox({100, 50});
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    // The word is not broken to fit the width of 100, so the text is as wide as the word alone.
    // The short words before and after it take a line each, which makes three.
    EXPECT_FLOAT_EQ(text->getTextBounds().width, wordSize.width);
    EXPECT_FLOAT_EQ(text->getTextBounds().height, 3 * wordSize.height);
}

TEST_F(SceneGraph, ReplacingTheSceneWaitsForTheCallerAndThenNothingOfTheOldOneRuns) {
    Strings calls;
    Label* old = scene().addChild(label("old"));
    // The closure holds a reference to the label, so asking it after the replacement is valid
    // whatever became of its scene.
    const auto leave = [&, keptAlive = Ref<Node>(old)] {
        director().replaceScene(Scene::create(label("new")));
        calls.emplace_back(keptAlive->isRunning() ? "still running" : "gone too soon");
    };
    old->runAction(sequence(call(leave), call([&] { calls.emplace_back("rest of the sequence"); })));
    old->runAction(call([&] { calls.emplace_back("another action"); }));
    wait(1);
    // The old scene runs on until the callback returns; after that neither the rest of the
    // sequence nor the second action gets a turn.
    EXPECT_EQ(calls, Strings{"still running"});
    EXPECT_EQ(texts(), Strings{"new"});
}

TEST_F(SceneGraph, SearchPathsGoInOrderAndBeforeTheRoot) {
    // Each file contains its own path, so the text read tells which file was found.
    for (const char* path : {"a/both", "b/both", "both", "root", "b/deep"}) writeAsset(path, path);
    Assets& assets = director().assets();
    assets.setSearchPaths({"a", "b"});
    EXPECT_EQ(assets.readText("both"), "a/both");
    EXPECT_EQ(assets.readText("root"), "root");
    // Neither search path has such a file below it, so the name is resolved from the root. A
    // directory, as in the last check, reads as nothing.
    EXPECT_EQ(assets.readText("b/deep"), "b/deep");
    EXPECT_EQ(assets.readText("none"), std::nullopt);
    EXPECT_EQ(assets.readText("a"), std::nullopt);
}

}  // namespace
}  // namespace qdr

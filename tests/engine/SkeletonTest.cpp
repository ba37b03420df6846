/*
 * Plays a small rig and reads its pose back, mostly through the bounding box, then damages the
 * same text to see what is refused. The fixture writes image, atlas and rig before it creates the
 * figure, since creation loads them by name. The readers throw FormatError when called directly,
 * whereas Skeleton::create reports the failure and still returns a node that can be used.
 */
#include "engine/Skeleton.h"

#include "engine/Label.h"
#include "engine/SkeletonReader.h"
#include "engine/Sprite.h"
#include "support/SceneTest.h"

namespace qdr {
namespace {

using namespace engine;

const std::string ATLAS = "page rig.png 32 16\nregion fist 0 0 8 8\nregion palm 16 0 8 8\n";
// At rest the arm is 10 to the right of the root and the fist covers 20 by 10 from there, so the
// box is (10, 0, 20, 10). The expectations below are built on these numbers.
const std::string RIG = R"({
    "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "position": [10, 0]}],
    "slots": [{"name": "hand", "bone": "arm", "attachment": "fist",
               "attachments": {"fist": [0, 0, 20, 10], "palm": [0, 0, 40, 10]}}],
    "animations": [
        {"name": "reach", "length": 1, "bones": {"arm": {"position": [[0, 0, 0], [1, 100, 0, "linear"]]}}},
        {"name": "wave", "length": 2, "slots": {"hand": [[0.5, "palm"], [1.5, null]]}},
        {"name": "blush", "length": 1,
         "bones": {"root": {"color": [[0, "#ff0000"]], "opacity": [[0, 1], [1, 0]], "scale": [[0, 2, 3]]}}},
        {"name": "rest", "length": 1}
    ]})";

// Changes the first occurrence only. If the text to replace is not there, std::string::replace
// throws out_of_range, so a fault that no longer matches the rig fails its test instead of passing
// unnoticed.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

class Skeletons : public SceneTest {
protected:
    Skeletons() {
        writeImage("rig.png", {32, 16, WHITE});
        writeAsset("rig.atlas", ATLAS);
        writeAsset("rig.json", RIG);
        figure = scene().addChild(Skeleton::create("rig"));
    }

    // Takes off the arm's resting offset, which leaves how far the animation has moved it.
    float reach() const { return figure->getBoundingBox().x - 10; }

    Skeleton* figure;
};

TEST_F(Skeletons, BoundingBoxIsTheDrawnPoseAndBoneChangesBelongToOneNode) {
    const Ref<Skeleton> twin = Skeleton::create("rig");
    figure->setContentSize({500, 500});
    // Bones turn counter-clockwise, unlike nodes: the fist swings up and to the left of the arm at
    // x = 10 and covers 0 to 10. The content size set above has no part in the box.
    figure->setBoneRotation("arm", 90);
    EXPECT_TRUE(isNear(figure->getBoundingBox(), {0, 0, 10, 20}));
    EXPECT_EQ(twin->getBoundingBox(), Rect(10, 0, 20, 10));
}

TEST_F(Skeletons, PlayAtTheirTimeScaleAndLoopOrHoldTheLastFrame) {
    figure->setAnimation("", true);
    figure->setTimeScale(2);
    wait(0.6);
    EXPECT_EQ(figure->getAnimationName(), "reach");
    // 0.6 seconds at double speed are 1.2, which in a loop of length 1 is 0.2, or 20 of the 100.
    EXPECT_NEAR(reach(), 20, 0.01);

    figure->setAnimation("reach", false);
    wait(3);
    // An unknown name is reported once and leaves the pose as it was, held at the last frame.
    figure->setAnimation("dance", true);
    EXPECT_EQ(takeErrors().size(), 1);
    EXPECT_EQ(reach(), 100);
    EXPECT_EQ(figure->getAnimationDuration("wave"), 2);
}

TEST_F(Skeletons, KeysSwitchAttachmentsAndPassColourOpacityAndScaleDown) {
    figure->setAnimation("wave", false);
    // The widths are read at 0, 1 and 2 seconds: the fist before the key at 0.5, then the palm,
    // then nothing after the key at 1.5.
    for (const float width : {20.f, 40.f, 0.f}) {
        EXPECT_EQ(figure->getBoundingBox().width, width);
        wait(1);
    }

    figure->setAnimation("blush", false);
    figure->setOpacity(200);
    wait(0.5);
    DrawList list;
    director().draw(list);
    // The node's opacity of 200 is multiplied by the bone's 0.5.
    EXPECT_EQ(std::get<Quad>(list.at(0)).color, RED.withAlpha(100));
    // The root's scale of 2 by 3 also stretches the arm's offset from 10 to 20. A width of 40 is
    // twice the fist, so the new animation has undone the attachment left by the last one.
    EXPECT_EQ(figure->getBoundingBox(), Rect(20, 0, 40, 30));
}

TEST_F(Skeletons, OutgoingAnimationPlaysOnDuringACrossFade) {
    figure->setMix("reach", "rest", 0.4);
    figure->setAnimation("reach", false);
    wait(0.4);
    figure->setAnimation("rest", false);
    wait(0.2);
    // Halfway through the fade the old animation has gone on to 60 and counts half. Frozen at 40,
    // it would give 20.
    EXPECT_NEAR(reach(), 60 / 2., 0.01);
    wait(0.2);
    EXPECT_NEAR(reach(), 0, 0.01);
}

TEST(SkeletonReader, RefusesWhatIsMalformed) {
    const std::pair<const char*, const char*> atlasFaults[] = {
        {"page", "leaf"},         {"32 16", "32"},        {"region palm", "area palm"},
        {"16 0 8 8", "30 0 8 8"}, {"0 0 8 8", "0 0 0 8"},
    };
    for (const auto& [from, to] : atlasFaults) EXPECT_THROW(readAtlas(replaced(ATLAS, from, to)), FormatError) << to;

    // Among these are a bone that is its own parent, a number of finite but absurd size, a key
    // before time zero, an opacity above 1 and a missing bracket.
    const std::pair<const char*, const char*> rigFaults[] = {
        {R"("parent": "root")", R"("parent": "arm")"},
        {R"("bone": "arm")", R"("bone": "leg")"},
        {R"("palm": [)", R"("claw": [)"},
        {R"("attachment": "fist")", R"("attachment": 3)"},
        {R"("length": 1)", R"("length": 0)"},
        {"[10, 0]", "[10]"},
        {"[10, 0]", "[1e30, 0]"},
        {"[1, 100, 0,", "[-1, 100, 0,"},
        {"[[0, 2, 3]]", "[]"},
        {"[[0, 1], [1, 0]]", "[[0, 2]]"},
        {"linear", "bouncy"},
        {"#ff0000", "#ff00zz"},
        {"]}}],", "]}}"},
    };
    // The atlas stays whole, so a refusal can come from the rig alone.
    const Atlas atlas = readAtlas(ATLAS);
    for (const auto& [from, to] : rigFaults) {
        EXPECT_THROW(readSkeleton(replaced(RIG, from, to), atlas), FormatError) << to;
    }
}

TEST_F(Skeletons, MissingOrDamagedAssetsAreEachNamedOnceAndThePlayerIsToldOfTheFirst) {
    for (const char* damaged : {"bad.png", "bad.ttf", "bad.json"}) writeAsset(damaged, "rubbish");
    // A good atlas is needed here for loading to get as far as the damaged rig file.
    writeAsset("bad.atlas", ATLAS);
    // This page claims 64 by 64 while the image it names is 32 by 16.
    writeAsset("small.atlas", replaced(ATLAS, "32 16", "64 64"));
    // The second round asks for the same assets again and must add no errors.
    for (int round = 0; round < 2; ++round) {
        for (const char* image : {"none.png", "bad.png"}) scene().addChild(Sprite::create(image));
        for (const char* font : {"none.ttf", "bad.ttf"}) scene().addChild(Label::create("text", font, 20));
        for (const char* rig : {"none", "bad", "small"}) {
            scene().addChild(Skeleton::create(rig))->setAnimation("", true);
        }
    }
    // Nodes whose assets failed to load still have to get through stepping and drawing.
    wait(1);
    DrawList list;
    director().draw(list);

    Strings named = takeErrors();
    for (std::string& error : named) error = replaced(error.substr(0, error.find(':')), "Cannot load ", "");
    EXPECT_EQ(named, (Strings{"none.png", "bad.png", "none.ttf", "bad.ttf", "none.atlas", "bad.json", "small.atlas"}));
    EXPECT_EQ(takeBoxes().size(), 1);
}

}  // namespace
}  // namespace qdr

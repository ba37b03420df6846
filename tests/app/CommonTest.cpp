/*
 * Checks the static helpers of Common one by one: text splitting, random numbers, sound, node
 * actions and unit stats. Each test gets a freshly launched game on an empty scene, calls a helper
 * and then reads the result, the recorded sounds or the nodes after letting game time pass. Some
 * helpers work on static state such as isSoundOn and arrayOfWeapon, which the tests set first.
 */
#include <set>

#include "BlankScreen.h"
#include "units/WeaponLayer.h"

namespace qdr {
namespace {

using CommonHelpers = BlankScreen;

// Only the newline separates lines, so a carriage return stays in the text and a final newline
// yields one more, empty line. A file that is absent reads like an empty one.
TEST_F(CommonHelpers, SplitFilesIntoLinesAndLinesIntoFields) {
    const std::pair<std::string, Strings> files[]{
        {"a\nb\n", {"a", "b", ""}}, {"a\r\n\nb", {"a\r", "", "b"}}, {"", {""}}};
    for (const auto& [text, lines] : files) {
        writeAsset("lines.txt", text);
        EXPECT_EQ(Common::fileReader("lines.txt"), lines);
    }
    EXPECT_EQ(Common::fileReader("absent.txt"), Strings{""});

    // Unlike fileReader, splitString gives no empty field after a final separator, and no field at
    // all for an empty string.
    EXPECT_EQ(Common::splitString("a__b_", '_'), (Strings{"a", "", "b"}));
    EXPECT_EQ(Common::splitString("", '_'), Strings{});
}

TEST_F(CommonHelpers, DrawWholeStepsFromMinAndNeverReachMax) {
    const auto results = [](float min, float max) {
        std::set<float> drawn;
        // With three possible values, 200 even draws all but surely produce each of them, and the
        // set also exposes a value that should not occur.
        for (int i = 0; i < 200; ++i) drawn.insert(Common::getRandomNumber(min, max));
        return drawn;
    };
    EXPECT_EQ(results(4, 7), (std::set{4.f, 5.f, 6.f}));
    // 2.5 is below the maximum and still not drawn, because the span of 2.5 holds only two whole
    // steps: 0.5 and 1.5.
    EXPECT_EQ(results(0.5, 3), (std::set{0.5f, 1.5f}));
    for (const float max : {3.9f, 3.f, -5.f}) EXPECT_EQ(results(3, max), std::set{3.f});
}

TEST_F(CommonHelpers, StartSoundsOnlyWhileSoundIsOnButAlwaysStopMusic) {
    for (const int isOn : {1, 0}) {
        Common::isSoundOn = isOn;
        Common::playEffectSound("button.mp3");
        Common::playBackGroundSound("gameplay.mp3", true);
        EXPECT_EQ(takeSounds().size(), isOn);
        EXPECT_EQ(takeMusic().size(), isOn);
        EXPECT_EQ(Common::isBackgroundMusic, isOn == 1);

        // Sound goes off before the stop, so in the first round music that is already playing must
        // end even though sound is now off.
        Common::isSoundOn = 0;
        Common::stopBackGroundMusic();
        EXPECT_EQ(playingMusic(), "");
    }
}

TEST_F(CommonHelpers, ReleaseTheShotsWithoutHarmToThoseThatComeLater) {
    const auto shoot = [] {
        add(WeaponLayer::create("btn_red.png", SIDE_DEFENDER, HUMAN_SOLDIER, 0, false, 0, false)).launch(delay(1));
    };
    Common::arrayOfWeapon = std::make_unique<Common::Weapons>();
    shoot();
    // The second call gets a pointer that is already empty and must accept it.
    for (int i = 0; i < 2; ++i) Common::safeRelease(Common::arrayOfWeapon);
    // This shot is launched with no array to be listed in, and must still run its course and leave
    // the scene.
    shoot();
    wait(1);
    EXPECT_FALSE(Common::arrayOfWeapon);
    EXPECT_TRUE(see().empty());
}

TEST_F(CommonHelpers, PauseAndResumeAWholeTree) {
    Node& root = add(Node::create());
    Node* grandchild = root.addChild(Node::create())->addChild(Node::create());
    grandchild->runAction(moveBy(1, {10, 0}));
    Common::pauseActionAndScheduler(root);
    wait(1);
    EXPECT_EQ(grandchild->getPosition().x, 0);
    Common::resumeActionAndSchedulerForNode(root);
    wait(1);
    EXPECT_NEAR(grandchild->getPosition().x, 10, 1e-3);
}

TEST_F(CommonHelpers, FindTheAngleToATarget) {
    // Angles are not brought into one full turn: they run from -45 up to 225, and straight up and
    // straight down both give 90.
    const std::pair<Vec2, float> cases[]{{{5, 0}, 0},    {{0, 5}, 90},    {{0, -5}, 90},
                                         {{-5, 0}, 180}, {{-1, -1}, 225}, {{1, -1}, -45}};
    constexpr Vec2 FROM{7, 9};
    for (const auto& [offset, angle] : cases) EXPECT_NEAR(Common::findAngleToRotate(FROM, FROM + offset), angle, 1e-3);
}

TEST_F(CommonHelpers, BounceBackToTheSameScaleHoweverOftenAsked) {
    Node& node = add(Node::create());
    node.setScale(2);
    Common::runBounceActionOnNode(node);
    wait(0.1);
    EXPECT_FLOAT_EQ(node.getScaleX(), 2.1);
    // The second bounce starts while the node stands at 2.1, so taking the current scale as the
    // one to return to would leave it too large.
    Common::runBounceActionOnNode(node);
    wait(1);
    EXPECT_FLOAT_EQ(node.getScaleX(), 2);
}

TEST_F(CommonHelpers, FadeAClosingPopupUnlessItIsAColourLayer) {
    Node& sprite = add(Sprite::create("generic_popup_bg.png"));
    Node& layer = add(LayerColor::create(BLACK));
    Common::closePopupAnimation(sprite);
    Common::closePopupAnimation(layer);
    wait(0.25);
    EXPECT_EQ(sprite.getOpacity(), 0);
    EXPECT_EQ(layer.getOpacity(), 255);
}

TEST_F(CommonHelpers, LookUpAUnitsStatsAtItsStoredLevel) {
    using Stats = std::tuple<int, float, int, int>;
    const std::tuple<int, int, Stats> cases[]{
        {HUMAN_GEM_MINER, 1, {50, 10, 0, 0}},
        {HUMAN_SOLDIER, 1, {125, 0.25, 3, 0}},
        {HUMAN_MORTAR_RANGER, 1, {90, 2, 20, 0}},
        {HUMAN_MORTAR_RANGER, 3, {150, 1, 15, 0}},
        {HUMAN_ANTI_AIRCRAFT, 2, {50, 0.25, 3, 15}},
        {HUMAN_LAND_MINE, 0, {50, 50, 0, 200}},
        {HUMAN_STOPPER, 9, {500, 5, 0, 5}},
        {0, 1, {1, 1, 1, 1}},
        {13, 1, {1, 1, 1, 1}},
    };
    const HumanData& data = *Common::humanData;
    for (const auto& [type, level, stats] : cases) {
        // Levels stay stored from one case to the next, so the level 1 case of a type must come
        // before its higher ones.
        if (level != 1) settings().setInteger("human_levl_status_key_" + std::to_string(type), level);
        EXPECT_EQ(Stats(data.getInitialHelth(type), data.getFreq(type),
                        Common::getAttckValueForHumanZombieCombination(type, ZOMBIE_JAIL, true),
                        Common::getAttckValueForHumanZombieCombination(type, ZOMBIE_JAIL, false)),
                  stats)
            << "type " << type << " at level " << level;
    }
    EXPECT_EQ(Common::getAttckValueForHumanZombieCombination(HUMAN_ANGRY_GUNMAN, ZOMBIE_JAIL, false), 100000);
    EXPECT_EQ(Common::getAttckValueForHumanZombieCombination(HUMAN_AIR_BALLOON, ZOMBIE_JAIL, true), 100);
}

}  // namespace
}  // namespace qdr

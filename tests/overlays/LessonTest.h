#pragma once

#include "overlays/TutorialLayer.h"
#include "support/BattleTest.h"
#include "support/Player.h"

namespace qdr {

class LessonTest : public BattleTest {
public:
    using enum TutorialLayer::Lesson;

    // Waits until play begins. Without a text the lesson has its shipped level.
    void startLesson(TutorialLayer::Lesson number, const std::string& levelText = "") {
        const int level = FIRST_GUIDED_LEVEL + number - SOLDIER_LESSON;
        if (!levelText.empty()) writeAsset(formatted("theme_1/level_%d.txt", level), levelText);
        settings().setBool(key::TUTORIAL_ON, true);
        settings().setInteger(key::TUTORIAL_LEVEL, number);
        settings().setInteger(key::SELECTED_LEVEL, level);
        launch();
        waitUntil([] { return battle().isGameStarted; });
    }

    static int lessonStep() { return battle().tutorialLayer->stepNumber; }
    void followToStep(int number) {
        Player(*this).playUntil([=] { return lessonStep() == number; });
    }
    void followToVictory() {
        Player(*this).playUntil([this] { return sees("victory_text.png"); });
    }

    // Whether everything on the field stands still. Takes two frames to find out.
    bool isHeld() {
        const auto boxes = [] {
            std::vector<Rect> all;
            for (const SeenNode& seen : seeTree(*battle().gamePlayGridLayer)) all.push_back(seen.box);
            return all;
        };
        step();
        const std::vector<Rect> before = boxes();
        step();
        return boxes() == before;
    }
};

}  // namespace qdr

#pragma once

#include "support/GameTest.h"

// A newcomer who does what the lessons show and no more: touches where the hand points, swipes when it sweeps, picks
// up gems, and clicks through the popups.
namespace qdr {

inline constexpr const char* LESSON_HAND = "demo_animation";
inline constexpr const char* SWIPE_HAND = "help_arrow.png";

// Throws, which ends the test, when it takes longer than `timeout` seconds.
void followTheHandUntil(GameTest& game, const std::function<bool()>& isDone, double timeout = 300);
// From any point of the guided battles to the start of level 1, with the first of the three gifts.
void finishGuidedBattles(GameTest& game);

}  // namespace qdr

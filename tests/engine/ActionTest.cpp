/*
 * Pins down when actions and schedules run, and in which order, by stepping a scene in frames of a
 * sixtieth of a second. Actions add words to notes and Ticker counts its scheduled calls in ticks;
 * the tests compare these, or the state of the node, with values worked out from the frame count.
 * That makes the number of steps part of each expectation.
 */
#include "support/SceneTest.h"

namespace qdr {
namespace {

using namespace engine;

class Ticker : public Creatable<Ticker, Node> {
public:
    void tick(float) { ++ticks; }
    void tickAndStartAgain(float) {
        ++ticks;
        // A schedule made from inside its own callback has to count as a new one, or the chain
        // would end after the first call.
        scheduleOnce(&Ticker::tickAndStartAgain, 0.5);
    }

    int ticks = 0;
};

class Actions : public SceneTest {
protected:
    // The action keeps the bare pointer, so the word must outlive it; string literals do.
    Action note(const char* word) {
        return call([this, word] { notes.emplace_back(word); });
    }

    Ticker* node = scene().addChild(Ticker::create());
    Strings notes;
};

using Schedules = Actions;

TEST_F(Actions, WaitUntilTheNodeIsInTheRunningSceneAndSurviveAChangeOfParent) {
    // The Ref keeps the node alive while it has no parent, both before it is added and between its
    // removal and its return.
    const Ref<Ticker> late = Ticker::create();
    late->runAction(moveBy(1, {60, 0}));
    late->schedule(&Ticker::tick);
    wait(5);
    scene().addChild(late);
    wait(0.5);
    EXPECT_TRUE(isNear(late->getPosition(), {30, 0}));

    late->moveToParent(*node, 0);
    wait(0.25);
    late->removeFromParent();
    scene().addChild(late);
    wait(1);
    // The five seconds outside the scene count for nothing. Half a second gives 30 and a quarter
    // under the new parent 15 more; removal then drops the move and the schedule, so 45 stays for
    // both position and ticks.
    EXPECT_TRUE(isNear(late->getPosition(), {45, 0}));
    EXPECT_EQ(late->ticks, 45);
}

TEST_F(Actions, DueTogetherRunInTheOrderStartedWhateverTheirNodes) {
    Node* behind = scene().addChild(Node::create(), -1);
    node->runAction(sequence(delay(0.1), note("first")));
    behind->runAction(sequence(delay(0.1), note("second")));
    node->runAction(sequence(delay(0.1), note("third")));
    // A delay of 0.1 is six frames, so five steps leave the notes empty and the sixth brings all
    // three.
    stepTimes(5);
    EXPECT_EQ(notes, Strings{});
    step();
    EXPECT_EQ(notes, (Strings{"first", "second", "third"}));
}

TEST_F(Actions, CallBackMayRemoveItsNodeOrStartOver) {
    Node* doomed = scene().addChild(Node::create());
    doomed->runAction(sequence(call([=, this] {
                                   doomed->removeFromParent();
                                   // The callback still uses the node after removing it, so the
                                   // running action must keep it alive until the callback returns.
                                   notes.emplace_back(doomed->getParent() ? "kept" : "removed");
                               }),
                               note("after its removal")));
    node->runAction(sequence(call([this] {
                                 node->stopAllActions();
                                 node->runAction(sequence(delay(0.5), note("started over")));
                             }),
                             note("after the stop")));
    wait(1);
    EXPECT_EQ(notes, (Strings{"removed", "started over"}));
}

TEST_F(Actions, StopByTagLeavesTheOthers) {
    node->runAction(moveBy(1, {10, 0}), 7);
    node->runAction(moveBy(1, {0, 10}), 8);
    node->stopActionByTag(7);
    EXPECT_TRUE(node->hasAction(8));
    wait(1);
    EXPECT_EQ(node->getPosition(), Vec2(0, 10));
    EXPECT_FALSE(node->hasAction(8));
}

TEST_F(Actions, StepReadsItsStartWhenItBegins) {
    // The scale is doubled from the 3 set during the delay, giving 6. The fade begins at second 2
    // from opacity 101, and half of that is cut to 50 at second 2.5.
    node->runAction(sequence(delay(1), scaleBy(1, 2), fadeOut(1)));
    wait(0.5);
    node->setScale(3);
    node->setOpacity(101);
    wait(2);
    EXPECT_EQ(node->getScaleX(), 6);
    EXPECT_EQ(node->getOpacity(), 50);
}

TEST_F(Actions, MovesAddUpWithEachOtherAndWithAPositionSetMeanwhile) {
    // Moves apply their change since the last frame instead of writing a position, so (0, 50),
    // (100, 0) and the nudge of (7, 7) add up to (107, 57).
    node->runAction(moveTo(1, {0, 50}));
    node->runAction(moveBy(1, {100, 0}));
    wait(0.5);
    node->setPosition(node->getPosition() + Vec2{7, 7});
    wait(0.5);
    EXPECT_TRUE(isNear(node->getPosition(), {107, 57}));
}

TEST_F(Actions, CurvesPassThroughTheirMiddleAndEndExactly) {
    // At half time the jump is at its peak, the Bezier height is 0.375 * 80 + 0.375 * 80 = 60,
    // easing in gives 0.5 squared, easing out its square root, and the repeat has done two rounds
    // of 25.
    const std::pair<Action, Vec2> cases[] = {
        {jumpBy(1, {100, 0}, 40), {50, 40}},          {bezierBy(1, {{0, 80}, {100, 80}, {100, 0}}), {50, 60}},
        {easeIn(moveBy(1, {100, 0}), 2), {25, 0}},    {easeOut(moveBy(1, {100, 0}), 2), {70.71, 0}},
        {easeInOut(moveBy(1, {100, 0}), 3), {50, 0}}, {repeat(moveBy(0.25, {25, 0}), 4), {50, 0}},
    };
    for (const auto& [action, middle] : cases) {
        node->setPosition({});
        node->runAction(action);
        wait(0.5);
        EXPECT_TRUE(isNear(node->getPosition(), middle));
        wait(0.5);
        EXPECT_EQ(node->getPosition(), Vec2(100, 0));
    }
}

TEST_F(Actions, NoDurationEndsAtOnceAndALoopOfItRunsOnceAFrame) {
    // A negative duration acts like zero: the whole change is applied and the sequence goes on
    // within the same step. The loop, in contrast, must give up the frame after one round or the
    // step would never return.
    node->runAction(sequence(moveBy(0, {1, 0}), moveBy(-3, {1, 0}), note("done")));
    node->runAction(every(0, [this] { ++node->ticks; }));
    step();
    EXPECT_EQ(node->getPosition(), Vec2(2, 0));
    EXPECT_EQ(notes, Strings{"done"});
    stepTimes(9);
    EXPECT_EQ(node->ticks, 10);
}

TEST_F(Actions, LoopsDoNotDrift) {
    // 700.05 / 0.07 is a little over 10,000. Were the time left over in a frame lost, a round
    // would take five whole frames and the count would be about 8,400.
    node->runAction(every(0.07, [this] { ++node->ticks; }));
    wait(700.05);
    EXPECT_EQ(node->ticks, 10000);
}

TEST_F(Actions, PauseStopsWhatOneNodeHasNowButNotWhatItStartsLater) {
    Node* child = node->addChild(Node::create());
    child->runAction(note("child"));
    node->runAction(note("earlier"));
    node->schedule(&Ticker::tick);
    node->pause();
    // Resuming the listeners must not wake the paused actions or the schedule.
    node->resumeListeners();
    node->runAction(note("later"));
    wait(1);
    EXPECT_EQ(notes, (Strings{"child", "later"}));
    EXPECT_EQ(node->ticks, 0);

    node->resume();
    step();
    // The second spent paused is not made up for: one step gives one tick.
    EXPECT_EQ(notes.back(), "earlier");
    EXPECT_EQ(node->ticks, 1);
}

TEST_F(Actions, HeldNodeRunsNothingEvenWhenResumed) {
    // Unlike a pause, a hold also covers what is started afterwards, and resume does not lift it.
    node->setHeld(true);
    node->runAction(note("ran"));
    node->resume();
    wait(1);
    EXPECT_EQ(notes, Strings{});
    node->setHeld(false);
    step();
    EXPECT_EQ(notes, Strings{"ran"});
}

TEST_F(Schedules, FireOnTheRightFrames) {
    struct Case {
        float interval;
        int repeats;
        float delay;
        std::vector<int> frames;
    };
    // Repeats come on top of the first call, so 3 means four calls, and a short interval fires at
    // most once a frame. An interval of 0.025 is 1.5 frames, due at 1.5, 3, 4.5 and 6, hence
    // frames 2, 3, 5 and 6. With a delay the first call comes right at its end: 0.5 is frame 30,
    // then every sixth frame.
    const Case cases[] = {
        {0.001, 3, 0, {1, 2, 3, 4}},       {1.f / 60, 3, 0, {1, 2, 3, 4}}, {0.025, 3, 0, {2, 3, 5, 6}},
        {0.5, Node::FOREVER, 0, {30, 60}}, {0.1, 2, 0.5, {30, 36, 42}},    {0, 0, 0.25, {15}},
    };
    for (const Case& expected : cases) {
        Ticker* ticker = scene().addChild(Ticker::create());
        ticker->schedule(&Ticker::tick, expected.interval, expected.repeats, expected.delay);
        std::vector<int> frames;
        for (int frame = 1; frame <= 60; ++frame) {
            step();
            // Inserting as many copies as there were ticks would list a frame twice if it fired
            // twice.
            frames.insert(frames.end(), std::exchange(ticker->ticks, 0), frame);
        }
        EXPECT_EQ(frames, expected.frames) << "every " << expected.interval;
    }
}

TEST_F(Schedules, SchedulingAgainKeepsTheClockUnlessTheScheduleIsOver) {
    node->schedule(&Ticker::tick, 1);
    wait(0.9);
    // The 0.9 seconds already run are kept, so the call comes 0.1 later; a restarted clock would
    // leave ticks at 0.
    node->schedule(&Ticker::tick, 1);
    wait(0.1);
    EXPECT_EQ(node->ticks, 1);

    node->unschedule(&Ticker::tick);
    node->scheduleOnce(&Ticker::tickAndStartAgain, 0.5);
    wait(2);
    // One tick from before plus four at half-second intervals.
    EXPECT_EQ(node->ticks, 5);
}

}  // namespace
}  // namespace qdr

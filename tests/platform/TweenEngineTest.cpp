/*
 * Drives a tween engine directly, with no scene, and checks when tweens start, loop, pause,
 * complete and drop out. Most tests use a rig whose tween writes its eased progress into a plain
 * float, so the expected number follows from the frames run so far. A frame is newFrame() followed
 * by update() with scaled and unscaled time; the order matters, because a tween added after
 * newFrame() sits out that frame's update. Targets are only addresses by which tweens are found
 * again.
 */
#include "platform/TweenEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using eng::Ease;
using eng::LoopType;
using eng::TweenEngine;
using eng::TweenPtr;

namespace {

// Thirty steps make half a second, the unit most frame counts below are built from.
constexpr float kDt = 1.0f / 60.0f;

// A tween of a plain float from 0 to 1, driven frame by frame like the engine does.
struct TweenRig {
    // The tween's apply captures the rig's address, so a rig must stay in place while its tweens
    // run. A value of -1 lies outside the progress of a linear run and shows that apply has not
    // been called yet.
    TweenEngine engine;
    float value = -1.0f;
    int target = 0;

    TweenPtr make(float duration) {
        auto t = std::make_shared<eng::Tween>(&target, nullptr, duration);
        t->apply = [this](float eased, float) { value = eased; };
        return engine.add(t);
    }
    void frames(int n, float dt = kDt, float unscaledDt = kDt) {
        for (int i = 0; i < n; ++i) {
            engine.newFrame();
            engine.update(dt, unscaledDt);
        }
    }
};

TEST(TweenEngine, LinearTimingDelayAndCompletion) {
    TweenRig rig;
    int completed = 0;
    // Made during a frame, before the tween pass: that frame does not count.
    rig.engine.newFrame();
    // Added between newFrame() and update(), so the update that follows leaves the value at -1.
    // The tween then needs 0.5 s of delay and 1 s of run, 90 frames in all.
    rig.make(1.0f)->setEase(Ease::Linear).setDelay(0.5f).onComplete([&] { ++completed; });
    rig.engine.update(kDt, kDt);
    EXPECT_EQ(rig.value, -1.0f);
    rig.frames(30); // 0.5 s: the delay just ran out
    EXPECT_NEAR(rig.value, 0.0f, 1e-4f);
    rig.frames(30);
    EXPECT_NEAR(rig.value, 0.5f, 1e-4f);
    EXPECT_EQ(completed, 0);
    rig.frames(30);
    EXPECT_EQ(rig.value, 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(rig.engine.activeCount(), 0u);
    rig.frames(10);
    EXPECT_EQ(completed, 1);
}

TEST(TweenEngine, DefaultEaseIsOutQuad) {
    TweenRig rig;
    rig.make(1.0f);
    rig.frames(30);
    // Halfway through, OutQuad gives 1 - (1 - 0.5)^2 = 0.75, where a linear ease would give 0.5.
    EXPECT_NEAR(rig.value, 0.75f, 1e-4f);
}

TEST(TweenEngine, LoopsRestartAndYoyoWithStepCallbacks) {
    // A yoyo ends where its last pass ends: back at 0 after an even number of loops, at 1 after an
    // odd one.
    struct Case {
        LoopType type;
        int loops;
        float atHalfOfSecondLoop;
        float endValue;
    };
    const Case cases[] = {
        {LoopType::Restart, 2, 0.5f, 1.0f},
        {LoopType::Yoyo, 2, 0.5f, 0.0f},
        {LoopType::Yoyo, 3, 0.5f, 1.0f},
    };
    for (const Case& c : cases) {
        TweenRig rig;
        int steps = 0;
        int completed = 0;
        rig.make(1.0f)->setEase(Ease::Linear).setLoops(c.loops, c.type).onStepComplete([&] { ++steps; }).onComplete([&] {
            ++completed;
        });
        rig.frames(45);
        EXPECT_NEAR(rig.value, 0.75f, 1e-4f);
        rig.frames(45); // 1.5 s
        // At 1.5 s both loop types stand at 0.5; only the yoyo check at 1.75 s shows the
        // direction, with 0.25 where a restarted loop would have 0.75.
        EXPECT_NEAR(rig.value, c.atHalfOfSecondLoop, 1e-4f);
        EXPECT_EQ(steps, 1);
        if (c.type == LoopType::Yoyo) {
            rig.frames(15); // 1.75 s: coming back
            EXPECT_NEAR(rig.value, 0.25f, 1e-4f);
            rig.frames(60 * c.loops);
        } else {
            rig.frames(60 * c.loops);
        }
        EXPECT_EQ(rig.value, c.endValue);
        // The last loop counts as a step too, so onStepComplete fires once per loop while
        // onComplete fires once in all.
        EXPECT_EQ(steps, c.loops);
        EXPECT_EQ(completed, 1);
    }
}

TEST(TweenEngine, EndlessYoyoKeepsGoing) {
    TweenRig rig;
    int completed = 0;
    rig.make(0.5f)->setEase(Ease::Linear).setLoops(-1, LoopType::Yoyo).onComplete([&] { ++completed; });
    rig.frames(60 * 10 + 15); // 10.25 s: an even number of halves plus a quarter
    EXPECT_NEAR(rig.value, 0.5f, 1e-3f);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(rig.engine.activeCount(), 1u);
}

TEST(TweenEngine, RealTimeIgnoresTimeScale) {
    TweenRig rig;
    float realValue = -1.0f;
    rig.make(1.0f)->setEase(Ease::Linear);
    auto real = std::make_shared<eng::Tween>(&realValue, nullptr, 1.0f);
    real->apply = [&](float e, float) { realValue = e; };
    real->setEase(Ease::Linear).setRealTime();
    rig.engine.add(real);
    rig.frames(30, 0.0f, kDt); // the game is paused: time scale 0
    // The value is 0 and not -1: the tween starts and applies its first value even when no scaled
    // time passes.
    EXPECT_EQ(rig.value, 0.0f);
    EXPECT_NEAR(realValue, 0.5f, 1e-4f);
    rig.frames(30, kDt * 0.5f, kDt); // half speed
    EXPECT_NEAR(rig.value, 0.25f, 1e-4f);
    EXPECT_EQ(realValue, 1.0f);
}

TEST(TweenEngine, KillWithAndWithoutCompletion) {
    for (bool complete : {false, true}) {
        TweenRig rig;
        int completed = 0;
        rig.make(1.0f)->setEase(Ease::Linear).onComplete([&] { ++completed; });
        rig.frames(30);
        EXPECT_EQ(rig.engine.kill(&rig.target, complete), 1);
        // A plain kill leaves the value where it stood; with completion it jumps to the end and
        // onComplete runs within the kill call.
        EXPECT_EQ(rig.value, complete ? 1.0f : 0.5f);
        EXPECT_EQ(completed, complete ? 1 : 0);
        rig.frames(60);
        EXPECT_EQ(rig.value, complete ? 1.0f : 0.5f);
        EXPECT_EQ(rig.engine.activeCount(), 0u);
    }
}

TEST(TweenEngine, ZeroLengthTweenCompletesAtFirstUpdate) {
    TweenRig rig;
    int completed = 0;
    rig.make(0.0f)->onComplete([&] { ++completed; });
    // Adding a tween of no length does not complete it on the spot; its callback waits for the
    // first update.
    EXPECT_EQ(completed, 0);
    rig.frames(1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(rig.value, 1.0f);
}

TEST(TweenEngine, PausePlayRestartAndCallbackRestart) {
    TweenRig rig;
    auto t = rig.make(1.0f);
    // Without auto-kill the finished tween stays in the engine, both complete and active, and can
    // be restarted.
    t->setEase(Ease::Linear).setAutoKill(false);
    rig.frames(30);
    t->pause();
    rig.frames(30);
    EXPECT_NEAR(rig.value, 0.5f, 1e-4f);
    t->play();
    rig.frames(30);
    EXPECT_EQ(rig.value, 1.0f);
    EXPECT_TRUE(t->isComplete());
    EXPECT_TRUE(t->isActive());
    t->restart();
    // restart() writes the start value at once; no frame has run in between.
    EXPECT_EQ(rig.value, 0.0f);
    rig.frames(15);
    EXPECT_NEAR(rig.value, 0.25f, 1e-4f);

    // Restarting from the completion callback keeps an auto-killed tween alive.
    TweenRig again;
    int runs = 0;
    auto looped = again.make(0.5f);
    looped->setEase(Ease::Linear).onComplete([&] {
        // The first two completions restart the tween and the third lets it end. Three runs of 30
        // frames take 90 of the 120 frames.
        if (++runs < 3) looped->restart();
    });
    again.frames(30 * 4);
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(looped->isActive());
    looped.reset();
}

TEST(TweenEngine, SearchesByTargetStayRightAsTweensEndAndComeInBetween) {
    TweenEngine engine;
    int targets[4] = {};
    const auto make = [&](int k, float duration) {
        auto t = std::make_shared<eng::Tween>(&targets[k], nullptr, duration);
        t->apply = [](float, float) {};
        return engine.add(t);
    };
    const auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            engine.newFrame();
            engine.update(kDt, kDt);
        }
    };
    // Interleaved targets; the short ones end and the killed ones go, so the rest move down.
    for (int round = 0; round < 3; ++round)
        for (int k = 0; k < 4; ++k) make(k, k == 1 ? 0.1f : 5.0f);
    frames(1);
    EXPECT_EQ(engine.kill(&targets[2]), 3);
    frames(10); // target 1's tweens have ended, target 2's are dropped
    make(2, 5.0f);
    // Three tweens of target 0, three of target 3 and the new one of target 2. Target 1's lasted
    // 0.1 s, about 6 of the 11 frames run.
    EXPECT_EQ(engine.activeCount(), 7u);
    EXPECT_FALSE(engine.isTweening(&targets[1]));
    EXPECT_EQ(engine.tweensOf(&targets[2]).size(), 1u);
    EXPECT_EQ(engine.pause(&targets[3]), 3);
    // A paused tween does not count as tweening, yet it is still active: the count of 4 below
    // includes these three.
    EXPECT_FALSE(engine.isTweening(&targets[3]));
    EXPECT_TRUE(engine.isTweening(&targets[0]));
    EXPECT_EQ(engine.kill(&targets[0], true), 3);
    EXPECT_EQ(engine.activeCount(), 4u);
    EXPECT_EQ(engine.play(&targets[3]), 3);
    EXPECT_EQ(engine.kill(&targets[3]), 3);
    frames(1);
    EXPECT_EQ(engine.tweensOf(&targets[2]).size(), 1u);
    EXPECT_EQ(engine.activeCount(), 1u);
}

TEST(TweenEngine, TweensMadeInCallbacksWaitForTheNextFrame) {
    TweenRig rig;
    float second = -1.0f;
    // The outer tween completes inside the first update, so the inner one is added while the
    // engine is stepping its tweens. It must not move in that update, and the next 30 frames count
    // in full.
    rig.make(0.0f)->onComplete([&] {
        auto t = std::make_shared<eng::Tween>(&second, nullptr, 1.0f);
        t->apply = [&](float e, float) { second = e; };
        t->setEase(Ease::Linear);
        rig.engine.add(t);
    });
    rig.frames(1);
    EXPECT_EQ(second, -1.0f);
    rig.frames(30);
    EXPECT_NEAR(second, 0.5f, 1e-4f);
}

} // namespace

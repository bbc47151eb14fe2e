#include "Probe.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

#include <cmath>

using eng::GameObject;
using eng::Scene;

namespace {

struct RoutineTest : ::testing::Test {
    Journal j;
    eng::TestHost host;
    Probe* p = nullptr;
    void SetUp() override {
        eng::Log::setStderr(false);
        host.load([&](Scene& s) { p = s.createObject("Owner")->addComponent<Probe>(&j, "p"); });
        host.frame();
        j.clear();
    }
    void TearDown() override { eng::Time::setTimeScale(1.0f); }
    std::size_t count(const std::string& line) const { return j.with(line).size(); }
};

TEST_F(RoutineTest, GameAndRealWaitsUnderATimeScale) {
    eng::Time::setTimeScale(0.5f);
    p->startRoutine(p->waitGame(1.0));
    p->startRoutine(p->waitReal(1.0));
    host.advance(1.05);
    EXPECT_EQ(count("p.real-wait-done"), 1u);
    EXPECT_EQ(count("p.game-wait-done"), 0u);
    host.advance(1.0);
    EXPECT_EQ(count("p.game-wait-done"), 1u);
}

TEST_F(RoutineTest, WaitSecondsResumesOnTheFirstFrameAtOrAfterItsTime) {
    p->startRoutine(p->waitGame(0.5));
    host.advance(0.45);
    EXPECT_EQ(count("p.game-wait-done"), 0u);
    host.advance(0.1);
    EXPECT_EQ(count("p.game-wait-done"), 1u);
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButDisablingDoesNot) {
    p->startRoutine(p->ticker());
    host.frames(2);
    EXPECT_EQ(count("p.tick"), 2u);
    p->setEnabled(false);
    host.frames(2);
    EXPECT_EQ(count("p.tick"), 4u);
    p->setEnabled(true);
    p->gameObject()->setActive(false);
    p->gameObject()->setActive(true);
    host.frames(2);
    EXPECT_EQ(count("p.tick"), 4u);
    EXPECT_EQ(host.scene().routineCount(), 0u);
}

TEST_F(RoutineTest, ParentDeactivationStopsRoutinesOfChildren) {
    GameObject* kid = host.scene().createObject("Kid", p->gameObject());
    auto* kp = kid->addComponent<Probe>(&j, "kid");
    kp->startRoutine(kp->ticker());
    host.frame();
    p->gameObject()->setActive(false);
    p->gameObject()->setActive(true);
    host.frames(3);
    EXPECT_EQ(count("kid.tick"), 1u);
}

TEST_F(RoutineTest, DeactivationStopsWhatRunsAfterOthersEndedStoppedOrWereStopped) {
    // Routines that finished, were stopped or ended with a deactivation leave the object's
    // count right for the next one.
    GameObject* kid = host.scene().createObject("Kid", p->gameObject());
    auto* kp = kid->addComponent<Probe>(&j, "kid");
    kp->startRoutine(kp->waitGame(0.1));
    kp->stopRoutine(kp->startRoutine(kp->ticker()));
    kp->startRoutine(kp->ticker());
    host.advance(0.2);
    EXPECT_EQ(count("kid.game-wait-done"), 1u);
    kid->setActive(false);
    kid->setActive(true);
    kp->startRoutine(kp->ticker());
    host.frame();
    const std::size_t ticks = count("kid.tick");
    p->gameObject()->setActive(false);
    p->gameObject()->setActive(true);
    host.frames(3);
    EXPECT_EQ(count("kid.tick"), ticks);
    EXPECT_EQ(host.scene().routineCount(), 0u);
}

TEST_F(RoutineTest, StopOneAndStopAll) {
    const auto id = p->startRoutine(p->ticker());
    p->startRoutine(p->untilFlag());
    p->stopRoutine(id);
    host.frames(2);
    EXPECT_EQ(count("p.tick"), 0u);
    EXPECT_EQ(host.scene().routineCount(), 1u);
    p->stopAllRoutines();
    p->flag = true;
    host.frames(2);
    EXPECT_EQ(count("p.until-done"), 0u);
}

TEST_F(RoutineTest, WaitUntilAndNestedRoutines) {
    p->startRoutine(p->untilFlag());
    p->startRoutine(p->parent(0.5));
    EXPECT_EQ(j.lines, (std::vector<std::string>{"p.parent-begin", "p.child-begin"}));
    host.frames(3);
    EXPECT_EQ(count("p.until-done"), 0u);
    p->flag = true;
    host.frame();
    EXPECT_EQ(count("p.until-done"), 1u);
    host.advance(0.6);
    EXPECT_EQ(count("p.child-end"), 1u);
    EXPECT_EQ(count("p.parent-end"), 1u);
}

TEST_F(RoutineTest, DestroyedOwnerEndsItsRoutines) {
    p->startRoutine(p->ticker());
    host.scene().destroy(p->gameObject());
    host.frames(3);
    EXPECT_EQ(count("p.tick"), 1u); // the frame of the destroy still ran it once
    EXPECT_EQ(host.scene().routineCount(), 0u);
}

// Starts a routine in its own disable or destroy step.
struct LastWordProbe : Probe {
    bool inDisable = false;
    using Probe::Probe;
    void onDisable() override {
        Probe::onDisable();
        if (inDisable) startRoutine(ticker());
    }
    void onDestroy() override {
        Probe::onDestroy();
        if (!inDisable) startRoutine(ticker());
    }
};

// When only that component is destroyed, such a routine must end with it instead of
// resuming on a deleted owner.
TEST_F(RoutineTest, RoutinesStartedByADestroyedComponentsLastStepsEndWithIt) {
    for (const bool inDisable : {true, false}) {
        SCOPED_TRACE(inDisable ? "from disable" : "from destroy");
        GameObject* g = host.scene().createObject("Host");
        auto* q = g->addComponent<LastWordProbe>(&j, "q");
        q->inDisable = inDisable;
        host.frame();
        host.scene().destroy(q);
        host.frames(3);
        EXPECT_EQ(host.scene().routineCount(), 0u);
        // Deactivating the object walks the routines' owners: none may be the deleted one.
        g->setActive(false);
        host.frame();
    }
}

TEST_F(RoutineTest, RoutineOnAnInactiveObjectDoesNotStart) {
    p->gameObject()->setActive(false);
    EXPECT_EQ(p->startRoutine(p->ticker()), 0u);
    EXPECT_TRUE(eng::Log::contains("inactive"));
}

// A routine that deactivates its own object while it runs is stopped safely.
struct SelfStopper : eng::Component {
    int after = 0;
    eng::Routine run() {
        co_await eng::nextFrame();
        gameObject()->setActive(false);
        ++after; // the rest of this step still runs; the routine ends at its next wait
        co_await eng::nextFrame();
        ++after;
    }
};

// Deactivates its own object, then awaits a child: the child must not live on.
struct DeactivateThenAwait : eng::Component {
    int ticks = 0;
    eng::Routine child() {
        for (;;) {
            co_await eng::nextFrame();
            ++ticks;
        }
    }
    eng::Routine run() {
        co_await eng::nextFrame();
        gameObject()->setActive(false);
        co_await child();
    }
};

TEST_F(RoutineTest, AChildAwaitedByAStoppedRoutineEndsWithIt) {
    auto* d = host.scene().createObject("Deact")->addComponent<DeactivateThenAwait>();
    d->startRoutine(d->run());
    host.frames(4);
    EXPECT_EQ(d->ticks, 0);
    EXPECT_EQ(host.scene().routineCount(), 0u);
    // Stopping a parent that waits on a child ends the child as well.
    p->startRoutine(p->parent(10.0));
    ASSERT_EQ(host.scene().routineCount(), 2u);
    p->stopAllRoutines();
    EXPECT_EQ(host.scene().routineCount(), 0u);
}

TEST_F(RoutineTest, RoutineThatDeactivatesItsOwnObject) {
    auto* s = host.scene().createObject("Self")->addComponent<SelfStopper>();
    s->startRoutine(s->run());
    host.frames(4);
    EXPECT_EQ(s->after, 1);
    EXPECT_EQ(host.scene().routineCount(), 0u);
}

TEST_F(RoutineTest, ClocksAdvanceTogether) {
    const double real0 = eng::Time::realtimeSinceStartup();
    const float level0 = eng::Time::timeSinceLevelLoad();
    const auto frames0 = eng::Time::frameCount();
    host.advance(2.0);
    EXPECT_NEAR(eng::Time::realtimeSinceStartup() - real0, 2.0, 1e-6);
    EXPECT_NEAR(eng::Time::timeSinceLevelLoad() - level0, 2.0f, 1e-3f);
    EXPECT_EQ(eng::Time::frameCount() - frames0, 120u);
    EXPECT_NEAR(eng::Time::deltaTime(), 1.0f / 60.0f, 1e-5f);
}

// The game time a step compares against while it waits for a second since load: never after
// the first game time whose float seconds since load reach it (the float rounds up from half
// its step below), and not much before, for a scene loaded late and for large seconds.
TEST_F(RoutineTest, TheTimeBeforeASecondSinceLoadIsNeverLate) {
    host.advance(5000.0, 0.3);
    host.load([&](Scene& s) { p = s.createObject("Owner")->addComponent<Probe>(&j, "p"); });
    host.advance(1.7);
    const double load = eng::Time::timeAsDouble() - eng::Time::timeSinceLevelLoadAsDouble();
    for (const float second : {0.0f, 5.0f, 1234.0f, 3.0e6f, 1.5e7f}) {
        // The least seconds since load that still round to `second` or above.
        const double below = static_cast<double>(std::nextafter(second, -1.0f));
        const double least = second > 0.0f ? (below + static_cast<double>(second)) / 2.0 : 0.0;
        const double before = eng::Time::timeBeforeSinceLevelLoad(second);
        EXPECT_LE(before, load + least) << second;
        EXPECT_GT(before, load + least - 0.01 - static_cast<double>(second) * 1e-5) << second;
    }
}

TEST_F(RoutineTest, ASleepOnTheSimulatedClockDoesNotStretchTheFrame) {
    // A frame limiter sleeping to the frame boundary: the host does not add time on top.
    const double t0 = host.clock().monotonicSeconds();
    p->onUpdate = [&](Probe&) { host.clock().sleepFor(1.0 / 120.0); };
    host.frames(60);
    EXPECT_NEAR(host.clock().monotonicSeconds() - t0, 1.0 + 1.0 / 120.0, 1e-6);
}

} // namespace

namespace {

using Lines = std::vector<std::string>;

// After an optional wait on the game clock, waits for the end of a number of frames, logging
// its name and the frame each time.
class FrameEnds : public eng::Component {
public:
    FrameEnds(Journal* journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    eng::Routine ends(double delay, int times) {
        if (delay > 0.0) co_await eng::waitSeconds(delay);
        for (int i = 0; i < times; ++i) {
            co_await eng::endOfFrame();
            journal_->add(name_ + "@" + std::to_string(eng::Time::frameCount()));
        }
    }

private:
    Journal* journal_;
    std::string name_;
};

// The end-of-frame pass goes in the order the routines stand in (the order they started), not
// the order they began to wait; a routine stopped or gone while it waits is not resumed.
TEST_F(RoutineTest, EndOfFrameWaitsResumeInTheirStandingOrderOncePerFrame) {
    FrameEnds* a = nullptr;
    FrameEnds* b = nullptr;
    FrameEnds* c = nullptr;
    host.load([&](Scene& s) {
        a = s.createObject("A")->addComponent<FrameEnds>(&j, "a");
        b = s.createObject("B")->addComponent<FrameEnds>(&j, "b");
        c = s.createObject("C")->addComponent<FrameEnds>(&j, "c");
    });
    host.frame();
    j.clear();
    // a starts first but waits for the end of a frame only from its third frame on.
    a->startRoutine(a->ends(2.5 / 60.0, 10));
    const eng::RoutineId fromB = b->startRoutine(b->ends(0.0, 10));
    c->startRoutine(c->ends(0.0, 4));
    const auto at = [](std::uint64_t frame) { return std::to_string(frame); };
    const std::uint64_t f = eng::Time::frameCount() + 1;
    host.frames(3);
    EXPECT_EQ(j.lines, (Lines{"b@" + at(f), "c@" + at(f), "b@" + at(f + 1), "c@" + at(f + 1), "a@" + at(f + 2),
                              "b@" + at(f + 2), "c@" + at(f + 2)}));
    j.clear();
    b->stopRoutine(fromB);
    a->gameObject()->setActive(false);
    host.frames(3);
    EXPECT_EQ(j.lines, (Lines{"c@" + at(f + 3)})) << "b stopped, a gone, c at its fourth and last";
}

} // namespace

// The frame limiter on the simulated clock: each frame ends at its slot, and after a stall
// frames run unthrottled until the slots catch up.
#include "foundation/FrameRateManager.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class FrameRateManagerTest : public ::testing::Test {
protected:
    // Frames that themselves take no time: whatever the clock moves is the limiter's doing.
    std::vector<double> frameEnds(int count)
    {
        std::vector<double> ends;
        for (int i = 0; i < count; ++i) {
            host.frame(0.0);
            ends.push_back(eng::Time::realtimeSinceStartup());
        }
        return ends;
    }

    eng::TestHost host;
    FrameRateManager* limiter = nullptr;
};

TEST_F(FrameRateManagerTest, HoldsTheTargetRate)
{
    host.load([&](eng::Scene& scene) { limiter = scene.createObject("Limiter")->addComponent<FrameRateManager>(); });
    EXPECT_EQ(eng::Time::vSyncCount(), 0);
    EXPECT_EQ(eng::Time::targetFrameRate(), 9999);
    const double origin = limiter->currentFrameTime;

    const std::vector<double> ends = frameEnds(600);
    for (std::size_t i = 0; i < ends.size(); ++i) EXPECT_NEAR(ends[i], origin + (i + 1) / 60.0, 1e-9) << i;
    // Slots add up in double precision: no drift after ten seconds of frames.
    EXPECT_NEAR(limiter->currentFrameTime, origin + 10.0, 1e-9);
}

TEST_F(FrameRateManagerTest, CatchesUpAfterAStall)
{
    host.load([&](eng::Scene& scene) {
        limiter = scene.createObject("Limiter")->addComponent<FrameRateManager>();
        limiter->TargetFrameRate = 50.0f;
    });
    frameEnds(10);
    const double slotBefore = limiter->currentFrameTime;

    // The app was paused for ten seconds: the slots now lie far behind the clock.
    host.pause(true);
    host.clock().advance(10.0);
    host.pause(false);
    const double resumedAt = eng::Time::realtimeSinceStartup();

    const std::vector<double> ends = frameEnds(520);
    // 500 slots of 20 ms cover the stall; those frames do not wait at all.
    for (int i = 0; i < 499; ++i) EXPECT_DOUBLE_EQ(ends[static_cast<std::size_t>(i)], resumedAt) << i;
    // Then the rate holds again.
    for (int i = 501; i < 520; ++i)
        EXPECT_NEAR(ends[static_cast<std::size_t>(i)] - ends[static_cast<std::size_t>(i - 1)], 0.02, 1e-9) << i;
    EXPECT_NEAR(limiter->currentFrameTime, slotBefore + 520 * 0.02, 1e-9);
}

} // namespace

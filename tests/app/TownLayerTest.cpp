// The town's software frame takes the art at rest (ground, buildings, trees) from a cached layer
// and draws what moves over it. Played for real, with a draw every frame: the hall bought by
// taps, built while cars and crews go about, finished into its next level's art, the camera
// sent across the town. Each frame is byte for byte the one drawing every renderer gives.
#include "CityScene.h"
#include "CityTapStage.h"
#include "ReturningPlayer.h"
#include "SiteTaps.h"
#include "buildings/BuildingsTestScene.h"

#include "economy/BuildingBean.h"

#include "platform/GameObject.h"
#include "platform/Presentation.h"
#include "platform/Renderer.h"
#include "platform/Scene.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr double kFrame = 1.0 / 60.0;

class TownLayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(apptest::prepareGame(buildingstest::resetStatics));
        apptest::startCity(host);
        host.frames(2);
    }
    void TearDown() override { buildingstest::resetStatics(); }

    eng::Presentation& presentation() { return *eng::Presentation::current(); }
    // Frames with a draw each, as the game in a window runs.
    void play(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            host.frame(kFrame);
            presentation().renderOffscreen();
        }
    }
    // The frame from the layer against the frame with every renderer drawn.
    ::testing::AssertionResult sameAsDrawnDirectly()
    {
        const std::vector<std::uint8_t> cached = presentation().renderOffscreen().readPixels();
        layered = presentation().worldLayerRenderers();
        presentation().setWorldLayer(false);
        const std::vector<std::uint8_t> direct = presentation().renderOffscreen().readPixels();
        presentation().setWorldLayer(true);
        if (cached == direct) return ::testing::AssertionSuccess();
        int differing = 0;
        for (std::size_t i = 0; i < cached.size() && i < direct.size(); ++i) differing += cached[i] != direct[i];
        return ::testing::AssertionFailure() << differing << " bytes differ";
    }
    // Plays on for a while, comparing now and then; the most renderers the layer gave.
    std::size_t playComparing(const std::string& what, int rounds, int framesEach)
    {
        std::size_t most = 0;
        for (int i = 0; i < rounds; ++i) {
            play(framesEach);
            EXPECT_TRUE(sameAsDrawnDirectly()) << what << ", round " << i;
            most = std::max(most, layered);
        }
        return most;
    }

    eng::TestHost host;
    apptest::SiteTaps taps{host};
    std::size_t layered = 0;
};

TEST_F(TownLayerTest, FramesFromTheLayerMatchDrawingEverythingAsTheHallIsBuiltAndTheCameraMoves)
{
    // Before anything has rested the layer holds the ground alone.
    play(2);
    const std::size_t ground = presentation().worldLayerRenderers();
    EXPECT_GT(ground, 0u);
    EXPECT_GT(playComparing("at rest", 6, 10), ground);

    // Bought by taps (the building list moves the camera to the hall), then built in the 10 s
    // its level takes, its new art showing the frame it is done.
    ASSERT_NO_FATAL_FAILURE(taps.build("CityHall", "1/CityHall"));
    BuildingBean& hall = taps.bean("1/CityHall");
    std::size_t most = 0;
    for (int i = 0; i < 60 * 15 && hall.level < 2; ++i) {
        play(1);
        if (i % 5 == 0 || hall.level == 2) {
            ASSERT_TRUE(sameAsDrawnDirectly()) << "building, frame " << i;
        }
        most = std::max(most, layered);
    }
    ASSERT_EQ(hall.level, 2);
    EXPECT_GT(most, ground);
    EXPECT_GT(playComparing("the new hall", 6, 10), ground);
    ASSERT_NO_FATAL_FAILURE(apptest::passLevelUp(host));
    playComparing("after the level-up", 4, 10);

    // The camera sent across the town: drawn directly while it moves, from the layer again
    // once it rests.
    host.scene().find("CameraTarget")->transform().setPosition({4.3f, -2.7f, 0.0f});
    for (int i = 0; i < 20; ++i) {
        play(3);
        ASSERT_TRUE(sameAsDrawnDirectly()) << "while the camera moves, frame " << 3 * i;
    }
    EXPECT_GT(playComparing("at the new place", 6, 10), ground);
}

} // namespace

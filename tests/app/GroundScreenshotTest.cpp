// What the camera shows of the City scene is ground or town, never the empty background: at
// either screen shape, zoomed out as far as the player can, and at camera positions between
// whole pixels (where grass tiles that met on rounded edges used to leave one-pixel seams).
#include "CityScene.h"
#include "CityTapStage.h"
#include "buildings/BuildingsTestScene.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Presentation.h"
#include "platform/Renderer.h"
#include "platform/Scene.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Each Shot names a screen size, a wheel step and a spot in the town, and the one test below runs
// once for each. It installs a headless presentation of that size, loads the City, zooms, moves
// the camera's target and lets the view settle. Then it draws one frame offscreen and counts the
// pixels that equal the camera's background colour. The order matters: the size is set before the
// scene loads, and the pixels are read after the camera has had time to move.
struct Shot {
    int width;
    int height;
    float wheel; // negative zooms out
    eng::Vec2 target;
};

// Rounds to the nearest step, so 0.5 gives 127.5 and then 128. Nothing is clamped, so v must lie
// within 0 to 1.
std::uint8_t byte(float v) { return static_cast<std::uint8_t>(std::lround(v * 255.0f)); }

class GroundScreenshotTest : public ::testing::TestWithParam<Shot> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(apptest::prepareGame(buildingstest::resetStatics));
    }
    void TearDown() override { buildingstest::resetStatics(); }
    eng::TestHost host;
};

TEST_P(GroundScreenshotTest, NoBackgroundPixelShows)
{
    const Shot& shot = GetParam();
    eng::PresentationOptions options;
    options.headless = true;
    options.width = shot.width;
    options.height = shot.height;
    eng::Presentation& presentation = eng::Presentation::install(host.engine(), options);
    ASSERT_TRUE(host.load("City"));
    host.frames(2);
    // The pointer away from the HUD, then the wheel.
    eng::Input::injectPointerMove({shot.width / 2.0f, shot.height / 2.0f});
    host.frame();
    if (shot.wheel != 0.0f) eng::Input::injectWheel(shot.wheel);
    host.frame();
    // Moves the target, not the camera itself; the simulated seconds that follow give the camera
    // time to reach it. The failure message therefore prints the camera's own position, which may
    // differ from the shot's target.
    host.scene().find("CameraTarget")->transform().setPosition({shot.target.x, shot.target.y, 0.0f});
    host.advance(3.0);

    eng::Camera* cam = eng::Camera::main();
    ASSERT_NE(cam, nullptr);
    const eng::Color bg = cam->backgroundColor();
    const std::vector<std::uint8_t> px = presentation.renderOffscreen().readPixels();
    // Four bytes a pixel, 2073600 for 540 x 960; the indexing below relies on this size.
    ASSERT_EQ(px.size(), static_cast<std::size_t>(shot.width) * shot.height * 4);
    int background = 0;
    int firstX = -1, firstY = -1;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            const std::uint8_t* p = &px[(static_cast<std::size_t>(y) * shot.width + x) * 4];
            // Alpha is left out, and the match is exact: a pixel blended even slightly with the
            // background does not count.
            if (p[0] == byte(bg.r) && p[1] == byte(bg.g) && p[2] == byte(bg.b)) {
                // The old count is tested, so only the first hit in row order is kept for the
                // message.
                if (background++ == 0) {
                    firstX = x;
                    firstY = y;
                }
            }
        }
    EXPECT_EQ(background, 0) << "first at " << firstX << "," << firstY << " with the camera at "
                             << cam->transform().position().x << "," << cam->transform().position().y << " size "
                             << cam->orthographicSize();
}

INSTANTIATE_TEST_SUITE_P(Views, GroundScreenshotTest,
                         ::testing::Values(Shot{540, 960, 0.0f, {0.0f, 0.0f}}, Shot{540, 960, -30.0f, {0.0f, 0.0f}},
                                           Shot{540, 960, -30.0f, {0.37f, -0.71f}}, Shot{540, 960, 0.0f, {-5.13f, 6.29f}},
                                           Shot{540, 960, 0.0f, {7.9f, -7.9f}}, Shot{540, 960, 4.0f, {1.234f, 2.345f}},
                                           Shot{1280, 720, 0.0f, {0.0f, 0.0f}}, Shot{1280, 720, -30.0f, {3.3f, 0.41f}},
                                           Shot{1280, 720, 0.0f, {-7.77f, 7.77f}}));

} // namespace

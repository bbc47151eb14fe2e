// The software frame takes world renderers at rest from a cached layer and draws the rest over
// it. Whatever changes (a sprite swapped as a building upgrades, a recolour, new pixels in a
// texture, something moving under or over resting art, a hidden renderer, a new draw order,
// the camera) the frame must be byte for byte the one drawing every renderer gives.
#include "PresentationFixture.h"

#include "platform/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace presentation_test;

// A 40 px square of one colour whose edge fades out and whose corners are clear, so blending
// shows wherever two drawings overlap.
std::shared_ptr<eng::Texture> edgedTexture(std::uint32_t rgb)
{
    auto t = eng::Texture::solid(40, 40, 0);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const int edge = std::min(std::min(x, 39 - x), std::min(y, 39 - y));
            const bool corner = (x < 6 || x > 33) && (y < 6 || y > 33);
            const std::uint32_t alpha = corner ? 0u : edge >= 6 ? 255u : static_cast<std::uint32_t>(40 * edge + 15);
            t->setPixel(x, y, (rgb << 8) | alpha);
        }
    return t;
}

const eng::Sprite* edgedSprite(const std::string& name, std::uint32_t rgb)
{
    return eng::ResourceImages::registerSprite("test/" + name, eng::Sprite("test/" + name, edgedTexture(rgb)));
}

// The frame as the layer gives it against the frame with every renderer drawn; `layered` is
// how many renderers came from the layer.
::testing::AssertionResult sameAsDrawnDirectly(Stage& stage, std::size_t& layered)
{
    const std::vector<std::uint8_t> cached = stage.presentation->renderOffscreen().readPixels();
    layered = stage.presentation->worldLayerRenderers();
    stage.presentation->setWorldLayer(false);
    const std::vector<std::uint8_t> direct = stage.presentation->renderOffscreen().readPixels();
    stage.presentation->setWorldLayer(true);
    if (cached.size() != direct.size()) return ::testing::AssertionFailure() << "frame sizes differ";
    int differing = 0;
    std::size_t first = 0;
    for (std::size_t i = 0; i < cached.size(); ++i)
        if (cached[i] != direct[i] && differing++ == 0) first = i;
    if (differing == 0) return ::testing::AssertionSuccess();
    const int pixel = static_cast<int>(first / 4);
    return ::testing::AssertionFailure() << differing << " bytes differ, the first at pixel " << pixel % 200 << ","
                                         << pixel / 200;
}

class WorldLayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        stage.load([this](eng::Scene& s) {
            eng::GameObject* ground = s.createObject("Ground");
            ground->transform().setLocalScale({30.0f, 20.0f, 1.0f});
            auto* g = ground->addComponent<eng::SpriteRenderer>(solidSprite("layer-ground", 0x406020ffu));
            g->setSortingOrder(-100);
            g->setStatic(true);
            // A row of houses, each with its own texture, the second one tinted.
            for (int i = 0; i < 5; ++i) {
                eng::GameObject* h = s.createObject("House" + std::to_string(i));
                h->transform().setPosition({-6.0f + 3.0f * static_cast<float>(i), 0.0f, 0.0f});
                h->transform().setLocalScale({5.0f, 5.0f, 1.0f});
                houses.push_back(h->addComponent<eng::SpriteRenderer>(edgedSprite("house" + std::to_string(i), 0xc04040u)));
                houses.back()->setSortingOrder(10);
            }
            houses[1]->setColor(eng::Color{1.0f, 0.6f, 0.6f, 0.7f});
            // One drives under the three houses on the left, one over all of them.
            under = s.createObject("Under")->addComponent<eng::SpriteRenderer>(edgedSprite("layer-under", 0x2040c0u));
            under->setSortingOrder(5);
            under->transform().setLocalScale({3.0f, 3.0f, 1.0f});
            over = s.createObject("Over")->addComponent<eng::SpriteRenderer>(edgedSprite("layer-over", 0xe0e040u));
            over->setSortingOrder(20);
            over->transform().setLocalScale({3.0f, 3.0f, 1.0f});
        });
    }
    // Frames with a draw each, the two cars moving along their roads and back to the start.
    void drive(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            ++step;
            under->transform().setPosition({-9.0f + 0.15f * static_cast<float>(step % 60), 0.3f, 0.0f});
            over->transform().setPosition({9.0f - 0.15f * static_cast<float>(step % 120), -0.4f, 0.0f});
            stage.host.frame();
            stage.presentation->renderOffscreen();
        }
    }

    Stage stage;
    std::vector<eng::SpriteRenderer*> houses;
    eng::SpriteRenderer* under = nullptr;
    eng::SpriteRenderer* over = nullptr;
    int step = 0;
    std::size_t layered = 0;
};

TEST_F(WorldLayerTest, EveryChangeShowsAsDrawingEverythingWouldShowIt)
{
    // The houses come to rest and join the ground in the layer while both cars pass.
    for (int i = 0; i < 8; ++i) {
        drive(10);
        ASSERT_TRUE(sameAsDrawnDirectly(stage, layered)) << "after " << step << " frames";
    }
    EXPECT_GT(layered, 1u);

    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const eng::Sprite* upgraded = edgedSprite("house-upgraded", 0x40c0c0u);
    const std::vector<Change> changes = {
        {"a house upgrades", [&] { houses[2]->setSprite(upgraded); }},
        {"a house is recoloured", [&] { houses[3]->setColor(eng::Color{0.5f, 1.0f, 0.5f, 1.0f}); }},
        {"a house's texture is painted",
         [&] {
             auto* t = const_cast<eng::Texture*>(houses[4]->sprite()->texture().get());
             for (int y = 16; y < 24; ++y)
                 for (int x = 10; x < 30; ++x) t->setPixel(x, y, 0xffffffffu);
         }},
        {"a house moves", [&] { houses[0]->transform().setPosition({-6.0f, 1.5f, 0.0f}); }},
        {"a house goes under the first car", [&] { houses[1]->setSortingOrder(0); }},
        {"a house is hidden", [&] { houses[3]->gameObject()->setActive(false); }},
        {"the camera moves", [&] { stage.camera->transform().setPosition({1.3f, -0.7f, -10.0f}); }},
        {"the camera zooms", [&] { stage.camera->setOrthographicSize(4.0f); }},
    };
    for (const Change& change : changes) {
        change.apply();
        // Right after the change, then as the layer is drawn again and the change settles.
        std::size_t most = 0;
        for (int frames : {0, 1, 1, 10, 40}) {
            drive(frames);
            ASSERT_TRUE(sameAsDrawnDirectly(stage, layered)) << change.what << ", " << frames << " frames on";
            most = std::max(most, layered);
        }
        EXPECT_GT(most, 1u) << change.what;
    }
}

TEST_F(WorldLayerTest, ATintShowsAndAFadeLeavesNoTintedCopyPerStepBehind)
{
    drive(2);
    const std::size_t before = stage.presentation->renderOffscreen().cachedScaledCount();
    for (int i = 1; i <= 40; ++i) {
        houses[4]->setColor(eng::Color{1.0f, 1.0f, 1.0f, static_cast<float>(i) / 40.0f});
        drive(1);
        if (i == 20) {
            // Half way, the house is half over the ground (0xc04040 over 0x406020).
            const std::uint32_t p = stage.pixel(160, 44);
            const int expected[] = {0x80, 0x50, 0x30};
            for (int c = 0; c < 3; ++c) EXPECT_NEAR(static_cast<int>((p >> (24 - 8 * c)) & 0xffu), expected[c], 2) << c;
        }
    }
    drive(3);
    EXPECT_LE(stage.presentation->renderOffscreen().cachedScaledCount(), before + 2);
}

} // namespace

// The software frame takes world renderers at rest from a cached layer and draws the rest over
// it. Whatever changes (a sprite swapped as a building upgrades, a recolour, new pixels in a
// texture, something moving under or over resting art, a hidden renderer, a new draw order,
// the camera) the frame must be byte for byte the one drawing every renderer gives. Tinted
// and flipped art is drawn from copies made so: a fade leaves none behind, flips mirror.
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

// The edged square drawn in a top corner of a clear 40 px square, so only that part of the
// sprite's box is drawn.
std::shared_ptr<eng::Texture> corneredTexture(std::uint32_t rgb, bool right)
{
    auto square = edgedTexture(rgb);
    auto t = eng::Texture::solid(40, 40, 0);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 16; ++x) t->setPixel(x + (right ? 21 : 3), y + 5, square->pixel(x * 40 / 16, y * 40 / 20));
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
            // Two with art in a corner of their box; the one in the right corner, mirrored both
            // ways, shows at the bottom left, where the car under the houses reaches it first.
            for (int i : {0, 2})
                houses[static_cast<std::size_t>(i)]->setSprite(eng::ResourceImages::registerSprite(
                    "test/cornered" + std::to_string(i), eng::Sprite("test/cornered" + std::to_string(i), corneredTexture(0x8040c0u, i == 2))));
            houses[2]->setFlipX(true);
            houses[2]->transform().setLocalScale({5.0f, -5.0f, 1.0f});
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
    // The houses come to rest and join the ground in the layer while both cars pass, the one
    // under them twice.
    for (int i = 0; i < 150; ++i) {
        drive(1);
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

TEST(WorldLayerFlips, FlippedArtIsMirroredInItsBox)
{
    // Quarters: red top left, blue top right, green bottom left, white bottom right.
    auto t = eng::Texture::solid(40, 40, 0);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) t->setPixel(x, y, y < 20 ? (x < 20 ? kRed : kBlue) : (x < 20 ? kGreen : 0xffffffffu));
    const eng::Sprite* quarters = eng::ResourceImages::registerSprite("test/quarters", eng::Sprite("test/quarters", t));
    Stage stage;
    eng::SpriteRenderer* r = nullptr;
    stage.load([&](eng::Scene& s) {
        eng::GameObject* g = s.createObject("Quarters");
        g->transform().setLocalScale({5.0f, 5.0f, 1.0f});
        r = g->addComponent<eng::SpriteRenderer>(quarters);
    });
    struct Case {
        const char* what;
        bool flipX;
        bool flipY;
        float scaleX;
        std::uint32_t topLeft, topRight, bottomLeft, bottomRight;
    };
    const Case cases[] = {
        {"as drawn", false, false, 5.0f, kRed, kBlue, kGreen, 0xffffffffu},
        {"flipped in x", true, false, 5.0f, kBlue, kRed, 0xffffffffu, kGreen},
        {"flipped in y", false, true, 5.0f, kGreen, 0xffffffffu, kRed, kBlue},
        {"flipped both ways", true, true, 5.0f, 0xffffffffu, kGreen, kBlue, kRed},
        {"scaled by -5 in x", false, false, -5.0f, kBlue, kRed, 0xffffffffu, kGreen},
    };
    for (const Case& c : cases) {
        r->setFlipX(c.flipX);
        r->setFlipY(c.flipY);
        r->transform().setLocalScale({c.scaleX, 5.0f, 1.0f});
        // Drawn 20 px square about the screen's centre (100, 50).
        EXPECT_EQ(stage.pixel(95, 45), c.topLeft) << c.what;
        EXPECT_EQ(stage.pixel(105, 45), c.topRight) << c.what;
        EXPECT_EQ(stage.pixel(95, 55), c.bottomLeft) << c.what;
        EXPECT_EQ(stage.pixel(105, 55), c.bottomRight) << c.what;
        EXPECT_EQ(stage.pixel(89, 45), kBlack) << c.what;
        EXPECT_EQ(stage.pixel(111, 55), kBlack) << c.what;
    }
}

} // namespace

// The town's pictures cost memory only once drawn: a headless run draws none and decodes none;
// a screenshot decodes what it draws; a frame drawn on and on keeps copies at their drawn size
// and lets the decoded pictures go.
#include "CityTapStage.h"
#include "buildings/BuildingsTestScene.h"

#include "platform/Image.h"
#include "platform/Presentation.h"
#include "platform/Renderer.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/Texture.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

namespace {

class TownImagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(apptest::prepareGame(buildingstest::resetStatics));
        // Pictures earlier tests of this process drew.
        eng::Texture::releaseIdle(0);
        apptest::startCity(host);
    }
    void TearDown() override { buildingstest::resetStatics(); }

    // Distinct pictures the scene's renderers and images hold.
    std::size_t picturesHeld()
    {
        std::set<const eng::Texture*> held;
        for (auto* r : host.scene().findObjectsOfType<eng::SpriteRenderer>(true))
            if (r->sprite() && r->sprite()->texture()) held.insert(r->sprite()->texture().get());
        for (auto* i : host.scene().findObjectsOfType<eng::Image>(true))
            if (i->sprite() && i->sprite()->texture()) held.insert(i->sprite()->texture().get());
        return held.size();
    }

    eng::TestHost host;
};

TEST_F(TownImagesTest, PicturesAreDecodedWhenDrawnAndLetGoWhenTheirCopiesSuffice)
{
    host.advance(10.0);
    const std::size_t held = picturesHeld();
    EXPECT_GT(held, 100u);
    EXPECT_EQ(eng::Texture::decodedFileCount(), 0u) << "headless, nothing is drawn";

    eng::Presentation& presentation = *eng::Presentation::current();
    eng::Renderer& renderer = presentation.renderOffscreen();
    const std::size_t drawn = eng::Texture::decodedFileCount();
    EXPECT_GT(drawn, 20u);
    EXPECT_LT(drawn, held / 2) << "a site shows one of its looks, and the view a part of the town";
    EXPECT_LT(renderer.cachedTextureCount(), drawn / 4) << "pictures drawn scaled upload only their copies";

    // Drawn every frame, as the window does, the copies stay and the decoded pictures go.
    for (int i = 0; i < 240; ++i) {
        host.frame();
        presentation.renderOffscreen();
    }
    EXPECT_LT(eng::Texture::decodedFileCount(), drawn / 4);
}

} // namespace

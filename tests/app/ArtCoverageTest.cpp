// Every picture the City scene asks for is shipped: the scene as the program starts it, and
// every registered template (toasts, bubbles, markers, effects) built once into it, log no
// missing sprite.
#include "CityScene.h"
#include "buildings/BuildingsTestScene.h"

#include "buildings/BuildingLinks.h"
#include "economy/EconomyTestScene.h"
#include "economy/PlayerManager.h"
#include "foundation/ItemEffect.h"

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/ParticleEmitter.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Presentation.h"
#include "platform/ResourceImages.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "platform/Template.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const char* kMissing = "Sprite not found";

class ArtCoverageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        eng::Log::setStderr(false);
        ASSERT_TRUE(eng::Localization::current().load(HALLSTEAD_DATA_DIR "/lang"));
        resetStatics();
        // A missing sprite is logged once per run: forget what earlier tests loaded.
        eng::ResourceImages::clear();
        eng::Log::clearCaptured();
        registerGameContent();
        eng::PresentationOptions options;
        options.headless = true;
        eng::Presentation::install(host.engine(), options);
    }
    void TearDown() override { resetStatics(); }

    static void resetStatics() { buildingstest::resetStatics(); }
    static std::vector<std::string> missingLines()
    {
        std::vector<std::string> lines;
        for (const std::string& line : eng::Log::captured())
            if (line.find(kMissing) != std::string::npos) lines.push_back(line);
        return lines;
    }
    static std::string joined(const std::vector<std::string>& lines)
    {
        std::string out;
        for (const std::string& line : lines) out += line + "\n";
        return out;
    }

    eng::TestHost host;
};

TEST_F(ArtCoverageTest, CitySceneAndItsTemplatesDrawNoPlaceholder)
{
    ASSERT_TRUE(host.load("City"));
    host.frames(2);
    EXPECT_TRUE(missingLines().empty()) << "at start:\n" << joined(missingLines());

    // Every item's picture, the ones only dialogs and flying effects show included.
    PlayerManager* player = PlayerManager::instane.get();
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(player->ListGameItemSprite.size(), static_cast<std::size_t>(kGameItemCount));
    for (int i = 0; i < kGameItemCount; ++i)
        EXPECT_FALSE(player->ListGameItemSprite[static_cast<std::size_t>(i)].isPlaceholder())
            << PlayerManager::gameItemName(static_cast<PlayerManager::GameItem>(i));

    // What play builds later: each template once, under one holder in the running scene.
    eng::Log::clearCaptured();
    eng::GameObject* holder = host.scene().createObject("ArtCoverage");
    const std::vector<std::string> paths = eng::Resources::templatePaths();
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        const eng::Template tpl = eng::Resources::loadTemplate(path);
        EXPECT_NE(host.scene().instantiate(tpl, holder), nullptr) << path;
    }
    host.frames(2);
    EXPECT_TRUE(missingLines().empty()) << "in templates:\n" << joined(missingLines());

    // Effects draw pictures, not bare squares: every particle (dust, sparks) and the trail of
    // a flying reward.
    for (eng::ParticleEmitter* particles : holder->getComponentsInChildren<eng::ParticleEmitter>(true))
        EXPECT_TRUE(particles->sprite() && !particles->sprite()->isPlaceholder()) << particles->gameObject()->name();
    const auto effects = holder->getComponentsInChildren<ItemEffect>(true);
    ASSERT_FALSE(effects.empty());
    for (ItemEffect* effect : effects) {
        eng::GameObject* trail = effect->effect.get();
        ASSERT_NE(trail, nullptr);
        const eng::Image* image = trail->getComponent<eng::Image>();
        EXPECT_TRUE(image && image->sprite() && !image->sprite()->isPlaceholder()) << "reward trail";
    }
}

} // namespace

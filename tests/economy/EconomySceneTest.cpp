// The economy's part of the City scene: one enabled counter per item that survives hiding the
// counters' panel, and one site per tag under its hall-level parent, buildable end to end.
#include "EconomyTestScene.h"

#include "economy/ConstructionDebugHook.h"
#include "economy/EconomyScene.h"
#include "economy/PlainBuilding.h"
#include "foundation/HudBuilder.h"
#include "foundation/UIControl.h"

#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/Presentation.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace economytest;

namespace {

// Loads a scene assembled by the HUD and economy builders into a headless host, checks what they
// produced, then drives it with bus events, pointer presses and keys. Order matters in the setup:
// player statics are reset and templates registered before the load, and one frame runs before a
// test looks at the scene. The links and the selected site are static and outlive a scene, so the
// fixture clears them after each test. The last test does without the fixture so that it can start
// from a hand-made site.
class EconomySceneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Statics carry over from earlier tests. This leaves the hall at level 1, the level that
        // the expected site levels and the hidden panel below depend on.
        resetStatics();
        eng::Presentation::install(host.engine());
        HudBuilder::registerFoundationTemplates();
        EconomyScene::registerEconomyTemplates();
        host.load([](eng::Scene& scene) {
            addBus(scene);
            scene.createObject("PlayerManager")->addComponent<PlayerManager>();
            addMainCamera(scene);
            eng::GameObject* hud = scene.createObject("HUD");
            HudBuilder::buildHud(scene, hud);
            EconomyScene::buildHudCounters(scene, hud);
            EconomyScene::buildBuildingSites(scene);
            scene.createObject("Debug")->addComponent<ConstructionDebugHook>();
        });
        host.frame();
    }
    void TearDown() override
    {
        // The host is a fixture member and is destroyed after this method, so both statics are
        // cleared while the scene still exists.
        EconomyLinks::reset();
        ConstructionDebugHook::selected = nullptr;
    }

    eng::TestHost host;
};

TEST_F(EconomySceneTest, OneEnabledCounterPerItemEvenWithThePanelHidden)
{
    ASSERT_EQ(PlayerManager::hallLevel, 1);
    eng::GameObject* panel = host.scene().find("HUD/UIPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->activeSelf()) << "the panel waits for hall level 2";
    // An enabled counter adds the posted amount to the stock itself, so two for one item would
    // count a change twice and none would lose it. Indexing the map for a missing item gives 0, so
    // both cases fail the check for 1.
    std::map<GameItem, int> enabled;
    for (ItemZone* z : host.scene().findObjectsOfType<ItemZone>())
        if (z->isActiveAndEnabled()) ++enabled[z->gameItem];
    for (GameItem item : {GameItem::coin, GameItem::wood, GameItem::food, GameItem::woodboard, GameItem::happy,
                          GameItem::stone, GameItem::gold, GameItem::ruby, GameItem::diamond, GameItem::oil,
                          GameItem::bolt, GameItem::people, GameItem::electric, GameItem::worker, GameItem::car,
                          GameItem::ship, GameItem::iron})
        EXPECT_EQ(enabled[item], 1) << PlayerManager::gameItemName(item);

    const int wood = PlayerManager::wood;
    EventManager::TriggerEvent("updateItemUI", nullptr, "wood", 25);
    EXPECT_EQ(PlayerManager::wood, wood + 25);
    // The wood counter inside the panel was hidden when the 25 arrived. Once shown it must display
    // the new stock without adding the 25 again.
    panel->setActive(true);
    EXPECT_EQ(host.scene().find("HUD/UIPanel/Zonewood/Text")->getComponent<eng::Text>()->text(),
              std::to_string(wood + 25));
}

TEST_F(EconomySceneTest, EveryTagHasASiteUnderItsHallLevel)
{
    const char* tags[] = {"CityHall", "PowerPlant", "House", "HouseResident", "Bank", "Farming", "Lumber",
                          "SawHill", "Coffee", "Park", "School", "MineFactory", "SuperMarket", "Wonder", "Hotel",
                          "OilPumb", "BoltFactory", "SailboatFactory", "TrawlerFactory", "CruiseShipFactory",
                          "CargoShipFactory"};
    for (const char* tag : tags) {
        const auto found = host.scene().findGameObjectsWithTag(tag);
        ASSERT_EQ(found.size(), 1u) << tag;
        eng::GameObject* go = found[0];
        auto* bean = go->getComponent<BuildingBean>();
        auto* control = go->getComponent<BuildingUnlockControl>();
        ASSERT_TRUE(bean && control && go->getComponent<PlainBuilding>()) << tag;
        EXPECT_EQ(std::to_string(control->unlockByHallLevel), go->parent()->name()) << tag;
        // With the hall at level 1, a site that unlocks at level 1 or lower starts at 0, ready to
        // build, except the hall itself, which already stands at 1. A site under a parent named
        // "9" is still locked and holds -1.
        EXPECT_EQ(bean->level, control->unlockByHallLevel <= 1 ? (bean->idBuilding == "CityHall" ? 1 : 0) : -1)
            << tag;
        EXPECT_EQ(bean->highestLevel(), PlainBuilding::kLevels) << tag;
    }
}

TEST_F(EconomySceneTest, AQuickPressAndReleaseOverTheHallOpensItAndALongOneDoesNot)
{
    std::vector<std::string> opened;
    EconomyLinks::openUpgradeDialog = [&](BuildingBean& b) { opened.push_back(b.idBuilding); };
    eng::Camera* cam = eng::Camera::main();
    ASSERT_NE(cam, nullptr);
    // The hall sits at the world origin; input takes screen positions, so the point is converted
    // through the main camera.
    const eng::Vec2 hall = cam->worldToScreen({0.0f, 0.0f, 0.0f});
    const auto press = [&](double held) {
        eng::Input::injectPointerMove(hall);
        eng::Input::injectPointerButton(0, true, hall);
        // This frame delivers the press before the hold time passes; the one after the release
        // delivers the click, if there is one.
        host.frame();
        host.advance(held);
        eng::Input::injectPointerButton(0, false, hall);
        host.frame();
    };
    press(0.05);
    EXPECT_EQ(opened, std::vector<std::string>{"CityHall"});
    // Held for 0.4 seconds instead of 0.05, the press no longer counts as a click, so the list
    // keeps its single entry.
    press(0.4);
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(EconomySceneTest, ASiteIsBuiltFromTheDebugHookAndItsCountdownRuns)
{
    eng::GameObject* lumber = host.scene().findWithTag("Lumber");
    auto* bean = lumber->getComponent<BuildingBean>();
    // Clicking the site is what selects it for the debug hook; Return then starts construction on
    // the selected bean.
    lumber->getComponent<PlainBuilding>()->OnClick(0);
    EXPECT_EQ(ConstructionDebugHook::selected.get(), bean);
    eng::Input::injectKey(eng::KeyCode::Return, true);
    host.frame();
    eng::Input::injectKey(eng::KeyCode::Return, false);
    EXPECT_TRUE(bean->isConstructionRunning());
    EXPECT_FALSE(ConstructionDebugHook::startSelected()) << "one construction at a time";
    host.advance(3.0, 0.25);
    eng::GameObject* countdown = lumber->find("BuildingTimeUnlock");
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(countdown->find("Time")->getComponent<eng::Text>()->text(), "6s");
    host.advance(9.0, 0.25);
    EXPECT_EQ(bean->level, 1);
    // The fallback of -9 is no real level, so a missing save entry cannot pass for a saved one.
    EXPECT_EQ(eng::SaveFile::load("Lumber1", -9), 1);
    EXPECT_EQ(lumber->find("BuildI"), nullptr) << "the build place goes once built";
    host.advance(12.0, 0.25); // on arrival, or when the icon's lifetime ends
    EXPECT_EQ(PlayerManager::worker, PlayerManager::workerAll) << "the builder came back";
}

TEST(EconomySceneSites, AKindsOwnSiteIsLeftAlone)
{
    resetStatics();
    eng::TestHost host;
    EconomyScene::registerEconomyTemplates();
    host.load([](eng::Scene& scene) {
        addBus(scene);
        // The innermost call runs first, giving City, then Buildings, then 9, the same path that
        // is looked up at the end.
        eng::GameObject* group = scene.createObject("9", scene.createObject("Buildings", scene.createObject("City")));
        scene.createObject("Park1", group)->setTag("Park");
        EconomyScene::buildBuildingSites(scene);
    });
    host.frame();
    EXPECT_EQ(host.scene().findGameObjectsWithTag("Park").size(), 1u);
    EXPECT_EQ(host.scene().findGameObjectsWithTag("Wonder").size(), 1u);
    // Park1 plus one added site: the builder reused the existing group and put no second Park
    // beside the first.
    EXPECT_EQ(host.scene().find("City/Buildings/9")->childCount(), 2);
}

} // namespace

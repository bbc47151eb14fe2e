// The main road headless from a fresh save: the hall to level 2 on the starting coin, the
// power plant built, the hall on to level 9 with the stocks later producers would earn, the
// park built and earning coin, and the same city after a quit and a restart.
#include "BuildingsTestScene.h"

#include "economy/DialogUpgrade.h"
#include "economy/EconomyDialogs.h"
#include "economy/EconomyScene.h"

#include "platform/Localization.h"

#include <gtest/gtest.h>

using namespace buildingstest;

namespace {

class MainRoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(eng::Localization::current().load(HALLSTEAD_DATA_DIR "/lang"));
        resetStatics();
        load();
    }
    void TearDown() override { resetStatics(); }

    void load()
    {
        EconomyScene::registerEconomyTemplates();
        host.load([&](eng::Scene& scene) {
            economytest::addBus(scene);
            scene.createObject("PlayerManager")->addComponent<PlayerManager>();
            eng::GameObject* hud = scene.createObject("HUD");
            EconomyScene::buildHudCounters(scene, hud);
            dialogs = EconomyDialogs::build(scene, hud);
            sites = CityBuildingSites::build(scene);
        });
        EconomyDialogs::link();
        host.frame();
    }
    void restart()
    {
        host.quit();
        host.shutdown();
        resetStatics();
        host.restart();
        load();
    }
    // Taps the building, waits out the dialog's opening guard and presses its button.
    DialogUpgrade::ClickResult build(BuildingParrent& kind)
    {
        kind.OnClick(0);
        host.advance(0.5);
        dialogs.upgrade->onUpgradeClick();
        return dialogs.upgrade->lastClick();
    }
    // Waits for the running construction in quarter-second frames (the engine holds a frame's
    // game time to a third of a second), then a little more.
    void waitBuilt(BuildingParrent& kind)
    {
        const auto& times = kind.getComponent<BuildingUnlockControl>()->ListTime();
        const int level = kind.buildingBean->level;
        host.advance(times.at(static_cast<std::size_t>(level)) + 2.0, 0.25);
        host.advance(1.0);
    }
    void grant(GameItem item, int amount)
    {
        EventManager::TriggerEvent("updateItemUI", nullptr, std::string(PlayerManager::gameItemName(item)), amount);
    }

    eng::TestHost host;
    EconomyDialogs::Built dialogs;
    CityBuildingSites::Sites sites;
};

} // namespace

TEST_F(MainRoadTest, HallPlantAndParkFromAFreshSave)
{
    CityHall& hall = *sites.cityHall;
    EXPECT_EQ(PlayerManager::hallLevel, 1);
    ASSERT_EQ(build(hall), DialogUpgrade::ClickResult::Paid);
    waitBuilt(hall);
    ASSERT_EQ(hall.buildingBean->level, 2);
    EXPECT_EQ(PlayerManager::hallLevel, 2);
    ASSERT_EQ(sites.powerPlant->buildingBean->level, 0);

    // The plant's first step costs 2000: the rest comes as later earnings would.
    grant(GameItem::coin, 2000 - PlayerManager::coin);
    ASSERT_EQ(build(*sites.powerPlant), DialogUpgrade::ClickResult::Paid);
    waitBuilt(*sites.powerPlant);
    ASSERT_EQ(sites.powerPlant->buildingBean->level, 1);
    EXPECT_EQ(PlayerManager::electric, 20 + 20);

    for (GameItem item : {GameItem::coin, GameItem::food, GameItem::wood, GameItem::woodboard, GameItem::stone,
                          GameItem::bolt, GameItem::gold, GameItem::people, GameItem::electric})
        grant(item, 100000000);
    for (int next = 3; next <= 9; ++next) {
        ASSERT_EQ(build(hall), DialogUpgrade::ClickResult::Paid) << next;
        waitBuilt(hall);
        ASSERT_EQ(PlayerManager::hallLevel, next);
    }
    EXPECT_EQ(PlayerManager::workerAll, 5 + 2);
    Park& park = *sites.park;
    ASSERT_EQ(park.buildingBean->level, 0);
    ASSERT_EQ(build(park), DialogUpgrade::ClickResult::Paid);
    waitBuilt(park);
    ASSERT_EQ(park.buildingBean->level, 1);
    const int coin = PlayerManager::coin;
    const int food = PlayerManager::food;
    host.advance(15.0);
    EXPECT_EQ(PlayerManager::coin, coin + 80);
    EXPECT_EQ(PlayerManager::food, food - 8);

    const int stocks[] = {PlayerManager::coin, PlayerManager::food, PlayerManager::wood, PlayerManager::electricUse};
    restart();
    EXPECT_EQ(PlayerManager::hallLevel, 9);
    EXPECT_EQ(sites.cityHall->buildingBean->level, 9);
    EXPECT_EQ(sites.powerPlant->buildingBean->level, 1);
    EXPECT_EQ(sites.park->buildingBean->level, 1);
    EXPECT_EQ(PlayerManager::workerAll, 5 + 2);
    EXPECT_EQ(PlayerManager::electric, 20 + 90);
    // The park's first cycle of the new run is due at once.
    EXPECT_EQ(PlayerManager::food, stocks[1] - 8);
    EXPECT_EQ(PlayerManager::electricUse, stocks[3]);
}

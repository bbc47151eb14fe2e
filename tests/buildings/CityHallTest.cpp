// The city hall and the power plant: builders and electricity from their levels, the hall's
// upgrade road (level-up dialog, then "CityHallUpgraded" opening sites) and the plant's
// capacity rule.
#include "BuildingsTestScene.h"

#include "foundation/UIControl.h"

#include "platform/Log.h"
#include "platform/SaveFile.h"

#include <gtest/gtest.h>

#include <climits>

using namespace buildingstest;

namespace {

class CityHallTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetStatics();
        BuildingLinks::showDialogLevelup = [this](const BuildingBean::BUnlock& row, int level) {
            dialogs.emplace_back(level, row.listOutput.size() > 1 ? row.listOutput[1].item : GameItem::coin);
            eventsBeforeDialog.push_back(city.recorder->named("CityHallUpgraded").size());
        };
        eng::Log::clearCaptured();
    }
    void TearDown() override { resetStatics(); }

    // The city over a save holding these levels (none: the scene's own); stops after the wake
    // steps so a test can look before anything starts.
    void load(int hallLevel, std::optional<int> plantLevel = std::nullopt)
    {
        host.load([&](eng::Scene& scene) {
            eng::SaveFile::save("CityHall", hallLevel);
            if (plantLevel) eng::SaveFile::save("PowerPlant", *plantLevel);
            eng::GameObject* hud = scene.createObject("HUD");
            hud->addComponent<UIControl>()->uiPanel = panel = scene.createObject("Panel", hud);
            city.build(scene);
        });
    }
    CityHall& hall() { return *city.sites.cityHall; }
    PowerPlant& plant() { return *city.sites.powerPlant; }
    // A construction of the building finished: its level rises and its id is raised.
    void finish(BuildingParrent& kind)
    {
        kind.buildingBean->level += 1;
        EventManager::TriggerEvent(kind.buildingBean->idBuilding, nullptr, "", 0);
    }
    eng::GameObject* model() { return hall().buildingGO.get(); }

    eng::TestHost host;
    City city;
    eng::GameObject* panel = nullptr;
    std::vector<std::pair<int, GameItem>> dialogs;
    std::vector<std::size_t> eventsBeforeDialog;
};

} // namespace

TEST_F(CityHallTest, SavedLevelSetsHallLevelAndBuildersThenStartAddsTwo)
{
    load(3);
    EXPECT_EQ(PlayerManager::hallLevel, 3);
    EXPECT_EQ(PlayerManager::worker, 3);
    EXPECT_EQ(PlayerManager::workerAll, 3);
    host.frame();
    EXPECT_EQ(PlayerManager::worker, 5);
    EXPECT_EQ(PlayerManager::workerAll, 5);
    ASSERT_NE(model(), nullptr);
    EXPECT_EQ(model()->name(), "CityHall3");
    EXPECT_EQ(model()->transform().parent(), &hall().transform());
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(hall().buildingBean->ValuePerMinus(), 0);
}

TEST_F(CityHallTest, LevelOutsideTheTableIsClamped)
{
    for (auto [saved, used] : std::vector<std::pair<int, int>>{{0, 1}, {-1, 1}, {15, 10}}) {
        resetStatics();
        host.shutdown();
        host.restart();
        load(saved);
        host.frame();
        EXPECT_EQ(PlayerManager::hallLevel, used) << saved;
        EXPECT_EQ(hall().buildingBean->level, used) << saved;
        ASSERT_NE(model(), nullptr);
        EXPECT_EQ(model()->name(), "CityHall" + std::to_string(used));
    }
    EXPECT_TRUE(eng::Log::contains("City hall level 15 is outside its table"));
}

TEST_F(CityHallTest, EachUpgradeAddsElectricityAndTheTablesBuilderGain)
{
    load(1);
    host.frame();
    EXPECT_FALSE(panel->activeSelf());
    const int electric = PlayerManager::electric;
    const int electricUse = PlayerManager::electricUse;
    // Builders in the table per level, plus the two of every start.
    const std::vector<int> builders = {1, 2, 3, 4, 4, 4, 4, 5, 5, 5};
    for (int L = 2; L <= 10; ++L) {
        finish(hall());
        host.frame();
        EXPECT_EQ(PlayerManager::hallLevel, L);
        EXPECT_EQ(PlayerManager::workerAll, builders[static_cast<std::size_t>(L - 1)] + 2) << L;
        EXPECT_EQ(PlayerManager::worker, PlayerManager::workerAll) << L;
        EXPECT_EQ(PlayerManager::electric, electric + 10 * (L - 1)) << L;
        EXPECT_EQ(PlayerManager::electricUse, electricUse + 10 * (L - 1)) << L;
        EXPECT_EQ(eng::SaveFile::load("CityHall", 0), L);
        ASSERT_NE(model(), nullptr);
        EXPECT_EQ(model()->name(), "CityHall" + std::to_string(L));
        EXPECT_EQ(panel->activeSelf(), L > 2) << L;
    }
    // One dialog per level, each shown before the sites hear of the new level.
    ASSERT_EQ(dialogs.size(), 9u);
    EXPECT_EQ(dialogs[2], std::make_pair(4, GameItem::iconsupermarket));
    EXPECT_EQ(dialogs[3], std::make_pair(5, GameItem::worker));
    for (std::size_t i = 0; i < eventsBeforeDialog.size(); ++i) EXPECT_EQ(eventsBeforeDialog[i], i);
    EXPECT_EQ(city.recorder->named("CityHallUpgraded").size(), 9u);
    // Only one hall model stands at a time.
    int models = 0;
    for (eng::Transform* child : hall().transform().children())
        if (!child->gameObject()->isDestroying() && child->gameObject()->name().rfind("CityHall", 0) == 0) ++models;
    EXPECT_EQ(models, 1);
}

// Free electricity at the limit (a damaged save's figure): the hall's and the plant's gains
// stop there, they never wrap to a negative figure.
TEST_F(CityHallTest, ElectricityGainsStopAtTheLimit)
{
    load(2);
    host.frame();
    PlayerManager::electricUse = INT_MAX - 5;
    finish(plant());
    host.frame();
    EXPECT_EQ(PlayerManager::electricUse, INT_MAX);
    finish(hall());
    host.frame();
    EXPECT_EQ(PlayerManager::electricUse, INT_MAX);
}

TEST_F(CityHallTest, HallLevelTwoOpensThePowerPlantSite)
{
    load(1);
    host.frame();
    ASSERT_EQ(plant().buildingBean->level, -1);
    EXPECT_NE(plant().gameObject()->find("Trees"), nullptr);
    finish(hall());
    host.frame();
    EXPECT_EQ(plant().buildingBean->level, 0);
    EXPECT_NE(plant().gameObject()->find("BuildI"), nullptr);
    EXPECT_EQ(plant().gameObject()->find("Trees"), nullptr);
    EXPECT_EQ(city.sites.park->buildingBean->level, -1);
}

TEST_F(CityHallTest, PowerPlantCapacityIsItsTablePlusTenPerHallLevel)
{
    load(4, 10);
    host.frame();
    EXPECT_EQ(PlayerManager::electric, 118 + 40);
    const int freeBefore = PlayerManager::electricUse;
    finish(plant());
    host.frame();
    EXPECT_EQ(PlayerManager::electricUse, freeBefore + 12);
    EXPECT_EQ(PlayerManager::electric, 130 + 40);
    EXPECT_EQ(eng::SaveFile::load("PowerPlant", 0), 11);
    // Parts 0 .. 11 / 3 show.
    int shown = 0;
    for (const auto& part : plant().listUnlockByLevel) shown += part->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 4);
}

TEST_F(CityHallTest, BuildingThePlantAddsTwentyFreeAndSetsTheCapacity)
{
    load(2);
    host.frame();
    EXPECT_EQ(PlayerManager::electric, 20);
    const int freeBefore = PlayerManager::electricUse;
    ASSERT_EQ(plant().buildingBean->level, 0);
    finish(plant());
    host.frame();
    EXPECT_EQ(PlayerManager::electricUse, freeBefore + 20);
    EXPECT_EQ(PlayerManager::electric, 20 + 20);
    EXPECT_TRUE(plant().mask->activeSelf());
    EXPECT_EQ(plant().gameObject()->find("BuildI"), nullptr);

    // A hall upgrade on top adds its ten to both.
    finish(hall());
    host.frame();
    EXPECT_EQ(PlayerManager::electric, 20 + 30);
    EXPECT_EQ(PlayerManager::electricUse, freeBefore + 30);
}

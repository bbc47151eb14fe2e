// The building registry: groups by scene tag, their counts, the summed income figure per tag,
// the building a mission guides to, and the round-robin pick the building list uses.
#include "EconomyTestScene.h"

#include "economy/BuildingManager.h"
#include "economy/DialogBuilding.h"
#include "foundation/WordIDs.h"

#include "platform/Localization.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

using namespace economytest;

namespace {

class BuildingManagerTest : public ::testing::Test {
protected:
    // Five farms with these levels and income figures, two banks and one city hall.
    void load(std::vector<int> farmLevels)
    {
        host.load([&](eng::Scene& scene) {
            scene.createObject("PlayerManager")->addComponent<PlayerManager>();
            addBuilding(scene, "CityHall", "CityHall", 1, 0);
            // Farm i earns 10 * (i + 1), so the farms bring 10, 20, 30, 40 and 50. With distinct
            // figures a wrong sum shows which farm was wrongly counted or left out.
            for (std::size_t i = 0; i < farmLevels.size(); ++i)
                farms.push_back(addBuilding(scene, "Farming", "Farm" + std::to_string(i), farmLevels[i],
                                            10 * static_cast<int>(i + 1)));
            addBuilding(scene, "Bank", "Bank0", 2, 100);
            addBuilding(scene, "Bank", "Bank1", 3, 250);
            // The registry is added after the buildings, so every tagged object is already in the
            // scene when it gathers them.
            registry = scene.createObject("BuildingManager")->addComponent<BuildingManager>();
        });
        // The first frame runs the start steps; the groups are asked for only after it.
        host.frame();
    }
    BuildingBean* addBuilding(eng::Scene& scene, const char* tag, const std::string& id, int level, int value)
    {
        eng::GameObject* go = scene.createObject(id);
        go->setTag(tag);
        auto* bean = go->addComponent<BuildingBean>();
        bean->idBuilding = id;
        bean->level = level;
        bean->valuePerMinus = value;
        return bean;
    }

    eng::TestHost host;
    BuildingManager* registry = nullptr;
    // Filled by load in the order of its list and never cleared, so farms[i] matches the i-th
    // level only while a test loads once.
    std::vector<BuildingBean*> farms;
};

TEST_F(BuildingManagerTest, GroupsEveryTagInOrderWithCountsAndSummedValues)
{
    // Levels 1, 0 and 2 are open, which gives three unlocked; only 1 and 2 are built, which gives
    // two. The two farms at -1 still count in the total of five.
    load({1, 0, -1, 2, -1});
    ASSERT_EQ(registry->ListBuildingTags().size(), 21u);
    EXPECT_EQ(registry->ListBuildingTags()[0].TagName(), "CityHall");
    EXPECT_EQ(registry->ListBuildingTags()[20].TagName(), "CargoShipFactory");

    const BuildingManager::BuildingTagsBean* farming = registry->getBuildingTagsBean("Farming");
    ASSERT_NE(farming, nullptr);
    EXPECT_EQ(farming->TotalBuildings(), 5);
    EXPECT_EQ(farming->NumberBuildingUnlocked(), 3);
    EXPECT_EQ(farming->NumberBuildingUnlocked_Builded(), 2);
    EXPECT_EQ(farming->BuildingBean(), farms[0]);

    struct Case {
        const char* tag;
        int sum;
    };
    // Farms 0 and 3 are the built ones, hence 10 + 40; the open farm at level 0 adds nothing. The
    // banks give 100 + 250. A tag with no buildings and a tag outside the list both give 0 and do
    // not fail.
    for (const Case c : {Case{"Farming", 10 + 40}, Case{"Bank", 350}, Case{"CityHall", 0}, Case{"Park", 0},
                         Case{"NoSuchTag", 0}}) {
        SCOPED_TRACE(c.tag);
        EXPECT_EQ(registry->getValuePerMinuse(c.tag), c.sum);
    }
    // The figure is read at the moment of asking.
    farms[1]->level = 1;
    // Farm 1 went from level 0 to 1, so its 20 joins the sum with no call in between. The counts
    // below are stored figures and stay at the old value until they are recounted.
    EXPECT_EQ(registry->getValuePerMinuse("Farming"), 10 + 20 + 40);
    EXPECT_EQ(registry->getBuildingTagsBean("Farming")->NumberBuildingUnlocked_Builded(), 2); // until a recount
    registry->reCheckNumberBuildings();
    EXPECT_EQ(registry->getBuildingTagsBean("Farming")->NumberBuildingUnlocked_Builded(), 3);
    // A tag without buildings still has a group, so the lookup gives a usable pointer with a count
    // of zero.
    EXPECT_EQ(registry->getBuildingTagsBean("Park")->TotalBuildings(), 0);
}

TEST_F(BuildingManagerTest, GuidesToTheFirstOpenBuildingWithoutAConstruction)
{
    load({-1, 0, 1, 1, -1});
    // The index is a position in the tag list. That list has 21 entries, so 20 is the last valid
    // index and 21, asked at the end of this test, lies just past it.
    const int farming = 5;
    EXPECT_EQ(registry->getABuildingByIndex(farming), farms[1]);
    // A saved end time is enough to make the farm count as under construction, even though the end
    // is this very moment. Farm 1 is then passed over and farm 2 is next in line.
    eng::SaveFile::save(farms[1]->buildingTimeEndKey(), eng::DateTime::now());
    EXPECT_EQ(registry->getABuildingByIndex(farming), farms[2]);
    eng::SaveFile::save(farms[2]->buildingTimeEndKey(), eng::DateTime::now());
    eng::SaveFile::save(farms[3]->buildingTimeEndKey(), eng::DateTime::now());
    EXPECT_EQ(registry->getABuildingByIndex(farming), farms[3]); // all under construction: the last open
    EXPECT_EQ(registry->getABuildingByIndex(9), nullptr);        // no park in this scene
    EXPECT_EQ(registry->getABuildingByIndex(21), nullptr);
}

TEST_F(BuildingManagerTest, RoundRobinVisitsOnlyOpenBuildings)
{
    load({-1, 0, -1, 3, -1});
    BuildingManager::BuildingTagsBean* group = registry->getBuildingTagsBean("Farming");
    std::vector<std::string> visited;
    // Only farms 1 and 3 are open. The group remembers where it stopped between calls, so four
    // picks go round twice and step over the locked farms each time.
    for (int i = 0; i < 4; ++i) visited.push_back(group->getSelectBuinding()->name());
    EXPECT_EQ(visited, (std::vector<std::string>{"Farm1", "Farm3", "Farm1", "Farm3"}));
    EXPECT_EQ(registry->getBuildingTagsBean("Park")->getSelectBuinding(), nullptr);
}

TEST_F(BuildingManagerTest, NoOpenBuildingGivesNone)
{
    // Here the group has members but none that can be picked. The search has to stop after one
    // round and give null, unlike Park above, where there is nothing to go through at all.
    load({-1, -1});
    EXPECT_EQ(registry->getBuildingTagsBean("Farming")->getSelectBuinding(), nullptr);
}

TEST(DialogBuildingNameText, CountsInRedWhenAllOpenAreBuiltGreenOtherwiseAndLockedWithNoneOpen)
{
    // The last case takes its word from the text table, so the table must be loaded before any
    // name is built.
    ASSERT_TRUE(eng::Localization::current().load(HALLSTEAD_DATA_DIR "/lang"));
    BuildingManager::BuildingTagsBean group;
    group.totalBuildings = 5;
    struct Case {
        int open, built;
        const char* text;
    };
    // With 3 open and 2 built there is still something to build, so the count is green; with 2 of
    // 2 it is red. With none open, built equals open as well (0 and 0), so that case has to be
    // told apart before the two are compared, or it would show a red 0/5.
    for (const Case c : {Case{3, 2, "\n<<color=green>2</color>/5>"}, Case{2, 2, "\n<<color=#ff7464>2</color>/5>"},
                         Case{0, 0, " <<color=#ff7464>locked</color>>"}}) {
        group.numberBuildingUnlocked = c.open;
        group.numberBuildingUnlocked_Builded = c.built;
        EXPECT_EQ(DialogBuilding::nameText(group), c.text);
    }
}

TEST(DialogBuildingNameText, TheLockedWordSpeaksThePlayersLanguage)
{
    eng::Localization& texts = eng::Localization::current();
    ASSERT_TRUE(texts.load(HALLSTEAD_DATA_DIR "/lang"));
    BuildingManager::BuildingTagsBean group;
    group.totalBuildings = 5;
    for (const char* code : {"de", "es", "fr", "it", "pt", "ru"}) {
        ASSERT_TRUE(texts.setLanguage(code));
        // The count of open buildings is left at its default, which already leads to the locked
        // form.
        const std::string text = DialogBuilding::nameText(group);
        EXPECT_EQ(text, " <<color=#ff7464>" + texts.text(WordIDs::Locked) + "</color>>") << code;
        // The check above compares against the same table, so it would also pass if both sides
        // fell back to English. This one fails when a language has no word of its own.
        EXPECT_EQ(text.find("locked"), std::string::npos) << code << ": " << text;
    }
    // The language belongs to the shared Localization object and outlives this test; other tests
    // expect English texts.
    texts.setLanguage("en");
}

} // namespace

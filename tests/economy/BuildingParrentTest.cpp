// The building record's saved level and manager, the level clamp, the tap gate and the
// visuals that follow the level.
#include "EconomyTestScene.h"

#include "platform/SaveFile.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

#include <functional>

using namespace economytest;

namespace {

// The dialogs and the camera stand behind the EconomyLinks hooks. The fixture replaces them with
// recorders, so a tap is judged by what it would have opened and how often a location was shown.
class BuildingParrentTest : public ::testing::Test {
protected:
    // Also called by hand between the cases of the tap gate test, so it has to restore the statics
    // and the hooks completely each time.
    void SetUp() override
    {
        resetStatics();
        EconomyLinks::openUpgradeDialog = [this](BuildingBean& b) { opened.push_back("upgrade:" + b.idBuilding); };
        EconomyLinks::openSuperMarket = [this](BuildingBean& b) { opened.push_back("market:" + b.idBuilding); };
        EconomyLinks::showLocation = [this](eng::GameObject*) { ++locations; };
    }
    // The hooks hold a pointer to this fixture and would outlive it if they were not taken back.
    void TearDown() override { EconomyLinks::reset(); }

    // May be called several times in one test. The save file carries over from one call to the
    // next, while site is replaced, so pointers taken from the earlier site must not be used
    // afterwards.
    void load(const std::string& id, int sceneLevel, const std::function<void()>& beforeLoad = {})
    {
        if (beforeLoad) beforeLoad();
        host.load([&](eng::Scene& scene) {
            addBus(scene);
            site = addSite(scene, "1", id, sceneLevel);
        });
        host.frame();
    }

    eng::TestHost host;
    Site site;
    std::vector<std::string> opened;
    int locations = 0;
};

TEST_F(BuildingParrentTest, LevelAndManagerComeFromTheSaveWithTheSceneAsDefault)
{
    load("Bank1", 0);
    EXPECT_EQ(site.bean->level, 0);
    // With no manager saved the record holds -1.
    EXPECT_EQ(site.bean->managerID, -1);

    // The level is saved under the bare id and the manager under the id with a suffix, so two
    // buildings must not share an id. The scene still says level 0 below, and the saved 2 wins
    // over it.
    eng::SaveFile::save("Bank1", 2);
    eng::SaveFile::save("Bank1Manager", 5);
    load("Bank1", 0);
    EXPECT_EQ(site.bean->level, 2);
    EXPECT_EQ(site.bean->managerID, 5);
    EXPECT_EQ(site.bean->managerKey(), "Bank1Manager");
    EXPECT_EQ(site.bean->buildingTimeEndKey(), "Bank1BuildingTimeEnd");
}

TEST_F(BuildingParrentTest, ASavedLevelPastTheTableIsClampedOnceTheTableExists)
{
    eng::SaveFile::save("Bank1", 40);
    load("Bank1", 0);
    // Emptying the table and running initTables again plays the moment before a building kind has
    // filled in its rows.
    site.bean->listUpgrade.clear();
    site.kind->initTables();
    EXPECT_EQ(site.bean->level, 40) << "no table yet: nothing to clamp to";
    // The highest level equals the number of rows, not the last index: three rows bring 40 down to
    // 3.
    site.bean->listUpgrade.resize(3);
    site.kind->initTables();
    EXPECT_EQ(site.bean->level, 3);
    site.bean->level = -7;
    // The lower bound is -1, the locked state, so -7 ends there and not at 0.
    site.bean->clampLevelToTable();
    EXPECT_EQ(site.bean->level, -1);
}

TEST_F(BuildingParrentTest, TapGateRefusesInItsOrder)
{
    using Block = BuildingParrent::TapBlock;
    // Each case puts one obstacle in the way of a building that could otherwise be tapped. The
    // last one sets two at once, and the reported reason shows which is tested first.
    struct Case {
        const char* what;
        std::function<void(Site&)> set;
        Block block;
    };
    const Case cases[] = {
        {"nothing in the way", [](Site&) {}, Block::None},
        {"tutorial step", [](Site&) { Tutorial::isCanShowUprade = false; }, Block::Tutorial},
        {"modal dialog", [](Site&) { SettingLoad::isShowingDialogConfirm = true; }, Block::ModalDialog},
        {"locked site", [](Site& s) { s.bean->level = -1; }, Block::Locked},
        {"offline dialog", [](Site&) { OfflineManager::dialogOfflineShowing = true; }, Block::OfflineDialog},
        {"upgrade dialog", [](Site&) { EconomyLinks::isUpgradeDialogShown = [] { return true; }; },
         Block::UpgradeDialog},
        {"building list", [](Site&) { EconomyLinks::isBuildingListShown = [] { return true; }; }, Block::BuildingList},
        {"own construction", [](Site& s) { eng::SaveFile::save(s.bean->buildingTimeEndKey(), eng::DateTime::now()); },
         Block::Constructing},
        {"modal before locked",
         [](Site& s) {
             s.bean->level = -1;
             SettingLoad::isShowingDialogConfirm = true;
         },
         Block::ModalDialog},
    };
    for (const Case& c : cases) {
        // Clears the flags and hooks the previous case has set; without it a later case would
        // report an earlier obstacle.
        SetUp();
        opened.clear();
        locations = 0;
        load("House1", 1);
        // The construction case leaves its end time in the save, and load does not remove it, so
        // it would block the cases that follow.
        eng::SaveFile::deleteKey("House1BuildingTimeEnd");
        c.set(site);
        EXPECT_EQ(site.kind->tapBlock(), c.block) << c.what;
        // The reason is asked for first and then the real tap is made, so the gate and the click
        // handler have to agree: a refused tap opens nothing and shows no location.
        site.kind->OnClick(0);
        EXPECT_EQ(opened.size(), c.block == Block::None ? 1u : 0u) << c.what;
        EXPECT_EQ(locations, c.block == Block::None ? 1 : 0) << c.what;
    }
}

TEST_F(BuildingParrentTest, ATapOpensTheUpgradeDialogOrTheBuiltSupermarketsOrders)
{
    load("House1", 0);
    // Pressed and released 0.1 s apart, which counts as a tap. This goes the whole way from the
    // button to the dialog, while the other taps call OnClick directly.
    site.kind->clickCheck.buttonDown(0, 1.0);
    site.kind->clickCheck.buttonUp(0, 1.1);
    // The same building opens different things by level: at 0 there are no orders to show yet, so
    // it offers the upgrade, and at 2 it opens the market.
    load("SuperMarket", 0);
    site.kind->OnClick(0);
    load("SuperMarket", 2);
    site.kind->OnClick(1);
    EXPECT_EQ(opened, (std::vector<std::string>{"upgrade:House1", "upgrade:SuperMarket", "market:SuperMarket"}));
}

TEST_F(BuildingParrentTest, AnotherBuildingsConstructionDoesNotBlockATap)
{
    // The key starts with the id of the other building. The gate must look up its own record's key
    // and not just any running construction.
    eng::SaveFile::save("House2BuildingTimeEnd", eng::DateTime::now());
    load("House1", 1);
    EXPECT_EQ(site.kind->tapBlock(), BuildingParrent::TapBlock::None);
}

TEST_F(BuildingParrentTest, FiguresMaskAndExtrasShowOnlyWhenBuilt)
{
    load("House1", 0);
    std::vector<eng::GameObject*> walked;
    EconomyLinks::playFigureWalk = [&](eng::GameObject* g) { walked.push_back(g); };
    auto* figure = host.scene().createObject("Figure", site.object);
    auto* mask = host.scene().createObject("Mask", site.object);
    site.kind->listPeople = {figure};
    site.kind->mask = mask;
    // The checks are called by hand because nothing else runs them when a test changes the level
    // directly.
    site.kind->checkPeople();
    site.kind->checkMask();
    EXPECT_FALSE(figure->activeSelf());
    EXPECT_FALSE(mask->activeSelf());
    site.bean->level = 1;
    site.kind->checkPeople();
    site.kind->checkMask();
    EXPECT_TRUE(figure->activeSelf());
    EXPECT_TRUE(mask->activeSelf());
    // Exactly one entry: the pass at level 0 hid the figure without starting its walk.
    EXPECT_EQ(walked, std::vector<eng::GameObject*>{figure});
}

TEST_F(BuildingParrentTest, TheBuildingHearsItsTwoEventsWhileEnabled)
{
    // Overrides the handler just to count calls, so the test sees what the base class subscribes
    // to and nothing else.
    struct Kind : BuildingParrent {
        int managers = 0;
        void ChangeManager(eng::GameObject*, std::string, int) override { ++managers; }
    };
    Kind* kind = nullptr;
    host.load([&](eng::Scene& scene) {
        addBus(scene);
        auto* go = scene.createObject("Bank1");
        auto* bean = go->addComponent<BuildingBean>();
        bean->idBuilding = "Bank1";
        kind = go->addComponent<Kind>();
    });
    host.frame();
    EventManager::TriggerEvent("Bank1ChangeManager", nullptr, "", 0);
    // Disabling has to drop the subscription. The second trigger carries the same name, so a count
    // of 2 would mean that the building still listens.
    kind->setEnabled(false);
    EventManager::TriggerEvent("Bank1ChangeManager", nullptr, "", 0);
    EXPECT_EQ(kind->managers, 1);
    EXPECT_EQ(kind->buildingBean.get(), kind->getComponent<BuildingBean>()) << "the record on the same object";
}

} // namespace

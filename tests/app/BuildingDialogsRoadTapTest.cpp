// A returning player's town played by taps, with nothing granted: the buildings' upgrade
// dialogs as the player meets them. A house shows no manager row and its cars' real time on
// the road; the bank's manager row opens a picker with its title, and a pick turns the bank
// automatic; the oil pump's outputs are headed "Oil"; the car factory, dragged into view, opens
// its dialog on a long press; the booster dialog speaks German once German is picked; and the
// hall at its top level shows that level without a build time, gains or a button.
#include "CityTapStage.h"
#include "buildings/BuildingsTestScene.h"

#include "economy/BuildingBean.h"
#include "economy/DialogUpgrade.h"
#include "economy/ItemManager.h"
#include "economy/PlayerManager.h"

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/headless/TapHelper.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace {

class BuildingDialogsRoadTapTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(apptest::prepareGame(buildingstest::resetStatics)); }
    void TearDown() override
    {
        eng::Localization::current().setLanguage("en");
        buildingstest::resetStatics();
    }

    void startTown(const std::map<std::string, int>& levels)
    {
        apptest::startTownWith(host, levels, buildingstest::resetStatics);
    }
    eng::GameObject* hud(const std::string& path) { return apptest::hudObject(host, path); }
    eng::GameObject* site(const std::string& path) { return host.scene().find("City/Buildings/" + path); }
    DialogUpgrade& dialog() { return *PlayerManager::instane->dialogUpgrade.get(); }
    std::string text(const eng::Ref<eng::Text>& t) { return t ? t->text() : std::string(); }
    void tap(eng::GameObject* go, const std::string& what)
    {
        apptest::tapOnScreen(host, go, what, 20.0f);
        host.advance(0.6);
    }
    // The building list brings the camera to the tag's site; the site is then tapped.
    void openFromList(const std::string& tag, const std::string& path)
    {
        tap(hud("BtnBuilding"), "building list");
        tap(apptest::listEntryInView(host, tag), tag);
        host.advance(1.0);
        tap(hud("DialogBuilding/ButtonClose"), "list close");
        host.advance(1.0);
        tap(site(path), path);
        ASSERT_TRUE(dialog().gameObject()->activeSelf()) << path;
        ASSERT_EQ(dialog().buildingBean.get(), site(path)->getComponent<BuildingBean>());
    }
    void closeDialog()
    {
        host.advance(0.5);
        tap(hud("DialogUpgrade/Panel/ButtonClose"), "upgrade close");
        ASSERT_FALSE(dialog().gameObject()->activeSelf());
    }

    eng::TestHost host;
};

TEST_F(BuildingDialogsRoadTapTest, TheDialogsShowWhatEachBuildingIs)
{
    startTown({{"CityHall", 3}, {"House1", 1}, {"Bank1", 1}, {"CarFactory", 1}});

    // A house: no manager row; its car's time on the road, whatever techs say of other cars.
    ASSERT_NO_FATAL_FAILURE(openFromList("House", "2/House1"));
    EXPECT_FALSE(dialog().itemManager->gameObject()->activeInHierarchy());
    EXPECT_EQ(text(dialog().skilltxt), "Time on the road <color=green>30s</color>");
    EXPECT_EQ(text(dialog().title), "House Lv. 1");
    EXPECT_EQ(text(dialog().decription), "Home to residents who pay taxes; its car drives around town.");
    ASSERT_NO_FATAL_FAILURE(closeDialog());

    // The bank: its manager row leads to the picker, whose pick makes the bank automatic.
    ASSERT_NO_FATAL_FAILURE(openFromList("Bank", "3/Bank1"));
    ItemManager& row = *dialog().itemManager.get();
    ASSERT_TRUE(row.gameObject()->activeInHierarchy());
    EXPECT_EQ(text(row.levelTxt), "click to add");
    eng::GameObject* automatic = dialog().automaticPanel->find("txt");
    EXPECT_EQ(apptest::textOf(automatic), "Automatic Off");
    tap(hud("DialogUpgrade/Panel/itemManager/managerButton"), "manager row");
    EXPECT_EQ(apptest::textOf(hud("DialogManager/Panel/Title")), "Managers");
    EXPECT_FALSE(apptest::textOf(hud("DialogManager/Panel/Hint")).empty());
    eng::GameObject* grid = hud("DialogManager/Panel/grid");
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->childCount(), static_cast<int>(PlayerManager::instane->listManager.size()));
    const PlayerManager::Manager& first = PlayerManager::instane->listManager.front();
    EXPECT_EQ(apptest::textOf(grid->child(0)->find("name")), first.name);
    tap(grid->child(0), "first manager");
    host.advance(0.5);
    EXPECT_FALSE(hud("DialogManager")->activeSelf());
    EXPECT_EQ(text(row.nameTxt), first.name);
    EXPECT_EQ(apptest::textOf(automatic), "Automatic On");
    EXPECT_EQ(eng::SaveFile::load("Bank1Manager", -1), first.id);
    ASSERT_NO_FATAL_FAILURE(closeDialog());

    // The oil pump yields oil, and says so over its rows.
    ASSERT_NO_FATAL_FAILURE(openFromList("OilPumb", "1/OilPumb1"));
    EXPECT_EQ(text(dialog().outputTxt), "Oil");
    EXPECT_EQ(text(dialog().title), "Oil Pump");
    ASSERT_NO_FATAL_FAILURE(closeDialog());

    // The car factory is in no list: the player drags the town until it shows, then holds it.
    eng::GameObject* factory = site("3/CarFactory");
    const eng::Vec2 at = apptest::dragIntoView(host, *factory);
    eng::Input::injectPointerMove(at);
    eng::Input::injectPointerButton(0, true, at);
    host.frame();
    host.advance(0.6);
    eng::Input::injectPointerButton(0, false, at);
    host.advance(0.5);
    ASSERT_TRUE(dialog().gameObject()->activeSelf()) << "a long press on the car factory";
    EXPECT_EQ(text(dialog().title), "Car Factory Lv. 1");
    ASSERT_NO_FATAL_FAILURE(closeDialog());

    // German, picked from the HUD: the booster dialog speaks it.
    tap(hud("BtnLanguage"), "language");
    tap(hud("DialogLanguage/Frame/Panel/grid/Deutsch"), "Deutsch");
    tap(hud("DialogLanguage/Frame/Panel/ButtonClose"), "language close");
    tap(hud("BtnBoost"), "booster");
    EXPECT_EQ(apptest::textOf(hud("DialogBoost/Panel/Title")), "Einkommens-Boost");
    EXPECT_EQ(apptest::textOf(hud("DialogBoost/Panel/ButtonActivate/Text")), "Aktivieren +30 Min.");
    tap(hud("DialogBoost/Panel/ButtonClose"), "booster close");
    EXPECT_EQ(hud("DialogBoost"), nullptr);
}

TEST_F(BuildingDialogsRoadTapTest, TheHallAtItsTopLevelShowsThatLevel)
{
    startTown({{"CityHall", 10}});
    tap(site("1/CityHall"), "hall");
    ASSERT_TRUE(dialog().gameObject()->activeSelf());
    EXPECT_EQ(text(dialog().title), "City Hall Lv. 10");
    EXPECT_TRUE(dialog().maxPanel->activeInHierarchy());
    EXPECT_EQ(apptest::textOf(dialog().maxPanel.get()), "Highest level reached");
    EXPECT_FALSE(dialog().timeUpgradeTxt->gameObject()->activeInHierarchy());
    EXPECT_FALSE(hud("DialogUpgrade/Panel/ButtonUpgrade")->activeInHierarchy()) << "an upgrade button at the top";
    EXPECT_FALSE(hud("DialogUpgrade/Panel/priceArea")->activeInHierarchy());
    int rows = 0;
    for (eng::Text* t : dialog().outputPanel->getComponentsInChildren<eng::Text>()) {
        if (t->gameObject()->isDestroying()) continue;
        ++rows;
        EXPECT_EQ(t->text().find('+'), std::string::npos) << t->text();
    }
    EXPECT_EQ(rows, 3); // electricity, the second wonder, the school
    ASSERT_NO_FATAL_FAILURE(closeDialog());
}

} // namespace

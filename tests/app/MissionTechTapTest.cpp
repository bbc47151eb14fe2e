// Missions and the tech screen played by taps in the real City scene: from a fresh save the
// first story mission found through the panel, built, completed and claimed; the hall raised
// and a tech level bought on the tech screen; what the save file keeps across a restart; and
// where a tap on an unfinished mission takes the player. The stocks are checked at each step.
#include "CityScene.h"
#include "CityTapStage.h"
#include "ReturningPlayer.h"
#include "buildings/BuildingsTestScene.h"

#include "economy/BuildingBean.h"
#include "economy/BuildingUnlockControl.h"
#include "economy/DialogUpgrade.h"
#include "economy/MissonPanel.h"
#include "economy/PlayerManager.h"
#include "foundation/CameraManager.h"
#include "foundation/EventManager.h"
#include "foundation/SettingLoad.h"
#include "foundation/UIControl.h"

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Presentation.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/headless/TapHelper.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using PM = PlayerManager;

constexpr double kWaitFrame = 0.25;
const std::string kTechRow1 = "DialogTechUpgrade/Panel/Scroll/Grid/Item1";

using apptest::textOf;

class MissionTechTapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(apptest::prepareGame(resetStatics));
    }
    void TearDown() override { resetStatics(); }

    static void resetStatics()
    {
        buildingstest::resetStatics();
        MissonPanel::missonValue = 0;
    }
    void startGame()
    {
        apptest::startCity(host);
        host.frames(2);
    }
    void restartGame()
    {
        apptest::quitForRestart(host, resetStatics);
        startGame();
    }

    eng::GameObject* site(const std::string& path) { return host.scene().find("City/Buildings/" + path); }
    BuildingBean& bean(const std::string& path) { return *site(path)->getComponent<BuildingBean>(); }
    DialogUpgrade& dialog() { return *PM::instane->dialogUpgrade.get(); }
    eng::GameObject* hud(const std::string& path) { return apptest::hudObject(host, path); }
    MissonPanel& panel() { return *hud("MissonPanel")->getComponent<MissonPanel>(); }
    eng::Vec3 cameraTarget() { return CameraManager::targetPan->transform().position(); }

    // A tap where the player sees the object; fails the test when it is off screen.
    void tap(eng::GameObject* go) { apptest::tapOnScreen(host, go, go ? go->name() : std::string()); }
    void tapHud(const std::string& path) { tap(hud(path)); }
    void findWithList(const std::string& tag)
    {
        tapHud("BtnBuilding");
        host.advance(1.0);
        tap(apptest::listEntryInView(host, tag));
        host.advance(1.5);
        tapHud("DialogBuilding/ButtonClose");
        host.advance(1.5);
    }
    void waitBuilt(const std::string& path, int level)
    {
        const auto& times = site(path)->getComponent<BuildingUnlockControl>()->ListTime();
        host.advance(times.at(static_cast<std::size_t>(bean(path).level)) + 2.0, kWaitFrame);
        host.advance(1.0);
        ASSERT_EQ(bean(path).level, level) << path;
    }
    static int firstCost(const BuildingBean& b)
    {
        for (const BuildingBean::Items& cost : b.listUpgrade.at(static_cast<std::size_t>(b.level)).listItem)
            if (cost.item == PM::GameItem::coin) return cost.number;
        return 0;
    }
    static void grant(PM::GameItem item, int amount) { apptest::grantItem(item, amount); }

    eng::TestHost host;
};

TEST_F(MissionTechTapTest, AStoryMissionIsBuiltAndClaimedAndATechLevelBoughtByTaps)
{
    startGame();
    ASSERT_EQ(PM::coin, 2000);
    EXPECT_EQ(textOf(hud("MissonPanel/Title")), "Build Sailboat Shipyard");
    EXPECT_EQ(textOf(hud("MissonPanel/ProgressText")), "0/1");

    // The unfinished mission takes the player to the shipyard's site and its upgrade dialog.
    tapHud("MissonPanel");
    host.advance(0.5);
    ASSERT_TRUE(dialog().gameObject()->activeSelf());
    ASSERT_EQ(dialog().buildingBean.get(), &bean("1/SailboatFactory1"));
    EXPECT_TRUE(UIControl::instane->locationGO);
    const eng::Vec3 yard = site("1/SailboatFactory1")->transform().position();
    EXPECT_FLOAT_EQ(cameraTarget().x, yard.x);
    EXPECT_FLOAT_EQ(cameraTarget().y, yard.y - 2.0f);
    const int price = firstCost(bean("1/SailboatFactory1"));
    tapHud("DialogUpgrade/Panel/ButtonUpgrade");
    host.advance(0.2);
    EXPECT_EQ(PM::coin, 2000 - price);
    EXPECT_FALSE(dialog().gameObject()->activeSelf());

    // Built: the mission is done and pays its 2000 coin on a tap.
    waitBuilt("1/SailboatFactory1", 1);
    EXPECT_EQ(textOf(hud("MissonPanel/ProgressText")), "1/1");
    EXPECT_TRUE(panel().isDone);
    EXPECT_EQ(hud("MissonPanel")->getComponent<eng::Image>()->color().r, panel().colorDone.r);
    host.advance(3.0); // the builder's flight home
    const int coin = PM::coin;
    tapHud("MissonPanel");
    host.advance(4.0);
    EXPECT_EQ(PM::coin, coin + 2000);
    EXPECT_EQ(eng::SaveFile::load("Misson", -1), 1);
    EXPECT_EQ(textOf(hud("MissonPanel/Title")), "Build Lumber Camp");
    EXPECT_EQ(textOf(hud("MissonPanel/ProgressText")), "0/1");
    EXPECT_FALSE(panel().isDone);

    // The hall to level 2, where the first techs open.
    findWithList("CityHall");
    tap(site("1/CityHall"));
    host.advance(0.5);
    ASSERT_EQ(dialog().buildingBean.get(), &bean("1/CityHall"));
    const int hallPrice = firstCost(bean("1/CityHall"));
    const int beforeHall = PM::coin;
    tapHud("DialogUpgrade/Panel/ButtonUpgrade");
    host.advance(0.2);
    EXPECT_EQ(PM::coin, beforeHall - hallPrice);
    waitBuilt("1/CityHall", 2);
    apptest::passLevelUp(host);
    ASSERT_EQ(PM::hallLevel, 2);

    // The tech screen: marked once a tech is affordable, its first row bought for 20000 coin.
    grant(PM::GameItem::coin, 25000 - PM::coin);
    host.advance(2.5);
    EXPECT_TRUE(hud("BtnDialogTech/Notification")->activeSelf());
    tapHud("BtnDialogTech");
    host.advance(1.5);
    ASSERT_NE(hud("DialogTechUpgrade"), nullptr);
    EXPECT_TRUE(SettingLoad::isShowingDialogConfirm);
    EXPECT_EQ(textOf(hud(kTechRow1 + "/Level")), "+0");
    EXPECT_EQ(textOf(hud(kTechRow1 + "/ButtonBuy/CostPanel/Cost")), "20K");
    tapHud(kTechRow1 + "/ButtonBuy");
    host.advance(1.0);
    EXPECT_EQ(PM::coin, 5000);
    EXPECT_EQ(eng::SaveFile::load("TechLv0", -1), 1);
    EXPECT_EQ(textOf(hud(kTechRow1 + "/Level")), "+1");
    EXPECT_EQ(textOf(hud(kTechRow1 + "/Name")), "Tax collection time -1s");
    // The next level (40000) is beyond the coin left: the button goes dead within a second.
    EXPECT_FALSE(hud(kTechRow1 + "/ButtonBuy")->getComponent<eng::Button>()->isInteractable());
    tapHud("DialogTechUpgrade/Panel/ButtonClose");
    host.advance(2.5);
    EXPECT_FALSE(hud("DialogTechUpgrade")->activeSelf());
    EXPECT_FALSE(SettingLoad::isShowingDialogConfirm);
    EXPECT_FALSE(hud("BtnDialogTech/Notification")->activeSelf());

    // A restart keeps the mission reached, the tech level bought and the coin.
    restartGame();
    EXPECT_EQ(PM::coin, 5000);
    EXPECT_EQ(textOf(hud("MissonPanel/Title")), "Build Lumber Camp");
    EXPECT_EQ(PM::instane->listTechUpgrade.at(0).level, 1);
    tapHud("BtnDialogTech");
    host.advance(1.5);
    EXPECT_EQ(textOf(hud(kTechRow1 + "/Level")), "+1");
}

TEST_F(MissionTechTapTest, ATapOnAnUnfinishedMissionGuidesToABuildingThatServesIt)
{
    eng::SaveFile::save<int>("CityHall", 3);
    struct Case {
        const char* what;
        int story;
        const char* site;
        bool opens;
    };
    const Case cases[] = {
        {"Produce Food: the farm, no dialog", 20, "2/Farming1", false},
        {"Upgrade Bank: the bank and its dialog", 24, "3/Bank1", true},
        {"Earn more money: the bank, no dialog", 12, "3/Bank1", false},
        {"Upgrade City Hall: the hall and its dialog", 21, "1/CityHall", true},
    };
    bool started = false;
    for (const Case& c : cases) {
        eng::SaveFile::save<int>("Misson", c.story);
        if (started)
            restartGame();
        else
            startGame();
        started = true;
        tapHud("MissonPanel");
        host.advance(0.5);
        const eng::Vec3 at = site(c.site)->transform().position();
        EXPECT_FLOAT_EQ(cameraTarget().x, at.x) << c.what;
        EXPECT_FLOAT_EQ(cameraTarget().y, at.y - 2.0f) << c.what;
        EXPECT_EQ(dialog().gameObject()->activeSelf(), c.opens) << c.what;
        if (c.opens) {
            EXPECT_EQ(dialog().buildingBean.get(), &bean(c.site)) << c.what;
        }
    }

    // A bank under construction is shown but its dialog stays shut.
    eng::SaveFile::save<int>("Misson", 24);
    restartGame();
    grant(PM::GameItem::coin, 100000);
    tap(site("3/Bank1"));
    host.advance(0.5);
    tapHud("DialogUpgrade/Panel/ButtonUpgrade");
    host.advance(0.5);
    ASSERT_TRUE(eng::SaveFile::keyExists(bean("3/Bank1").buildingTimeEndKey()));
    tapHud("MissonPanel");
    host.advance(0.5);
    EXPECT_FALSE(dialog().gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(cameraTarget().x, site("3/Bank1")->transform().position().x);
}

} // namespace

// The first producers played by taps in the real City scene from a fresh save: the hall to
// level 2, the lumber camp and the oil pump built, their crew at work, then the farm built with
// the wood the camp cut; the stocks after a few cycles are the tables' amounts.
#include "CityScene.h"
#include "CityTapStage.h"
#include "ReturningPlayer.h"
#include "buildings/BuildingsTestScene.h"
#include "SiteTaps.h"

#include "buildings/LumberFactory.h"
#include "city/Worker.h"
#include "economy/BuildingBean.h"
#include "economy/BuildingUnlockControl.h"
#include "economy/DialogUpgrade.h"
#include "economy/PlayerManager.h"
#include "foundation/EventManager.h"

#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Presentation.h"
#include "platform/Scene.h"
#include "platform/headless/TapHelper.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using PM = PlayerManager;

constexpr double kWaitFrame = apptest::SiteTaps::kWaitFrame;

class ResourceSitesTapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(apptest::prepareGame(buildingstest::resetStatics));
        apptest::startCity(host);
        host.frames(2);
    }
    void TearDown() override { buildingstest::resetStatics(); }

    eng::GameObject* site(const std::string& path) { return taps.site(path); }
    void build(const std::string& tag, const std::string& path) { taps.build(tag, path); }
    void waitBuiltAway(const std::string& path, int level) { taps.waitBuiltAway(path, level); }

    eng::TestHost host;
    apptest::SiteTaps taps{host};
};

} // namespace

TEST_F(ResourceSitesTapTest, LumberCampAndOilPumpThenTheFarmWithTheCampsWood)
{
    ASSERT_EQ(PM::coin, 2000);
    build("CityHall", "1/CityHall");
    waitBuiltAway("1/CityHall", 2);
    apptest::passLevelUp(host);
    EXPECT_EQ(PM::coin, 1000);

    // The camp: coin 1000 and electricity 1; 6 s to build.
    build("Lumber", "1/Lumber1");
    EXPECT_EQ(PM::coin, 0);
    waitBuiltAway("1/Lumber1", 1);
    auto* camp = site("1/Lumber1")->getComponent<LumberFactory>();
    ASSERT_NE(camp, nullptr);
    EXPECT_EQ(camp->workers->childCount(), 2);
    EXPECT_TRUE(camp->otherObjectUnlock->activeInHierarchy());

    // The coin the ships and missions would pay: the pump's 1000 and the farm's 800.
    EventManager::TriggerEvent("updateItemUI", nullptr, "coin", 1800);
    build("OilPumb", "1/OilPumb1");
    waitBuiltAway("1/OilPumb1", 1);
    EXPECT_EQ(PM::coin, 800);

    // The crew walks to its trees and chops them while the camp pays 8 wood every 15 s and
    // the pump 4 oil every 15 s.
    const int wood = PM::wood;
    const int oil = PM::oil;
    host.advance(60.0, kWaitFrame);
    EXPECT_EQ(PM::wood - wood, 4 * 8);
    EXPECT_EQ(PM::oil - oil, 4 * 4);
    int chopping = 0;
    for (int i = 0; i < camp->workers->childCount(); ++i)
        chopping += camp->workers->child(i)->getComponent<Worker>()->isMoveDone ? 1 : 0;
    EXPECT_GT(chopping, 0);

    // The farm needs 100 wood: cut by the camp.
    while (PM::wood < 100) host.advance(15.0, kWaitFrame);
    const int woodBefore = PM::wood;
    build("Farming", "2/Farming1");
    EXPECT_EQ(PM::coin, 0);
    // The camp may have paid one more cycle while the player looked for the farm.
    EXPECT_TRUE(PM::wood == woodBefore - 100 || PM::wood == woodBefore - 100 + 8) << PM::wood;
    ASSERT_EQ(PM::food, 0);
    waitBuiltAway("2/Farming1", 1);

    // The farm pays 4 food at once, then every 14 s.
    EXPECT_EQ(PM::food, 4);
    host.advance(30.0, kWaitFrame);
    EXPECT_EQ(PM::food, 3 * 4);
}

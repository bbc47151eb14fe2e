// The progress bars over the machine buildings only show: a tap on a bar is a tap on its
// building and opens the building's dialog, and a drag that starts on a bar pans the town, the
// same as on the rest of the building.
#include "CityTapStage.h"
#include "ScreenTaps.h"
#include "buildings/BuildingsTestScene.h"

#include "city/CityMap.h"
#include "economy/BuildingBean.h"
#include "economy/DialogSuperMarket.h"
#include "economy/DialogUpgrade.h"
#include "economy/PlayerManager.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/headless/TapHelper.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

class MachineBarTapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(apptest::prepareGame(buildingstest::resetStatics));
        apptest::startTownWith(host,
                               {{"CityHall", 10}, {"Bank1", 2}, {"House1", 1}, {"School1", 1}, {"SuperMarket", 1},
                                {"SailboatFactory1", 1}},
                               buildingstest::resetStatics);
        host.advance(1.0);
    }
    void TearDown() override { buildingstest::resetStatics(); }

    eng::GameObject* site(const std::string& id)
    {
        const CityMap::Site* s = CityMap::findSite(id);
        return s ? host.scene().find("City/Buildings/" + std::to_string(s->hallLevel) + "/" + id) : nullptr;
    }
    // The bar of the site's first machine.
    eng::GameObject* barOf(eng::GameObject* go)
    {
        for (const char* machine : {"BankMachine/Bar", "ShipMachine/Bar"})
            if (eng::GameObject* bar = go->find(machine)) return bar;
        return nullptr;
    }
    bool ordersShown()
    {
        eng::GameObject* orders = apptest::hudObject(host, DialogSuperMarket::kName);
        return orders && orders->activeInHierarchy();
    }
    bool upgradeShownFor(eng::GameObject* go)
    {
        DialogUpgrade* dialog = PlayerManager::instane->dialogUpgrade.get();
        return dialog && dialog->gameObject()->activeSelf() && dialog->buildingBean.get() == go->getComponent<BuildingBean>();
    }
    void closeDialogs()
    {
        host.advance(1.0);
        for (const char* path : {"DialogUpgrade/Panel/ButtonClose", "DialogSuperMarket/Panel/ButtonClose"})
            if (eng::GameObject* close = apptest::hudObject(host, path); close && close->activeInHierarchy())
                eng::TapHelper::tap(host, *close);
        host.advance(1.0);
    }

    eng::TestHost host;
};

TEST_F(MachineBarTapTest, ATapOnABarOpensItsBuildingAndADragFromItPans)
{
    struct Case {
        const char* path;
        bool orders;
    };
    const Case cases[] = {
        {"Bank1", false}, {"House1", false}, {"School1", false}, {"SuperMarket", true}, {"SailboatFactory1", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        eng::GameObject* go = site(c.path);
        ASSERT_NE(go, nullptr);
        eng::GameObject* bar = barOf(go);
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(bar->activeInHierarchy());
        apptest::dragIntoView(host, *go);
        host.advance(0.5);

        // The tap where the bar shows.
        const eng::Vec2 at = eng::TapHelper::screenPointOf(*bar);
        EXPECT_EQ(apptest::uiAt(at), nullptr) << "the tap lands on " << apptest::pathOf(apptest::uiAt(at));
        eng::TapHelper::tapAt(host, at);
        host.advance(0.6);
        EXPECT_TRUE(c.orders ? ordersShown() : upgradeShownFor(go));
        closeDialogs();

        // A stroke from the bar moves the view with the finger.
        const eng::Vec2 from = eng::TapHelper::screenPointOf(*bar);
        const eng::Vec3 before = eng::Camera::main()->transform().position();
        eng::TapHelper::drag(host, from, from + eng::Vec2{-120.0f, -160.0f}, 12);
        host.advance(1.0);
        const eng::Vec3 after = eng::Camera::main()->transform().position();
        // The town's edge may hold the view back along one way, never along both.
        EXPECT_GT(std::hypot(after.x - before.x, after.y - before.y), 1.0f);
        EXPECT_FALSE(upgradeShownFor(go) || ordersShown()) << "the stroke opened the building";
        closeDialogs();
    }
}

} // namespace

// The tap tests' own moves on a wide screen: a tap where a site shows right of the middle of a
// 1280 x 720 screen reaches it, and dragging the town brings a site to that screen's middle,
// so a test played in landscape checks what it says.
#include "GrownTownStage.h"

#include "economy/BuildingBean.h"
#include "economy/DialogUpgrade.h"
#include "economy/PlayerManager.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/headless/TapHelper.h"

#include <gtest/gtest.h>

namespace {

class WideScreenTapsTest : public grownstage::GrownTownTest {};

TEST_P(WideScreenTapsTest, TapsReachTheWholeScreenAndDragsCentreOnIt)
{
    // A site that shows in the right half of the first view.
    eng::GameObject* house = host.scene().find("City/Buildings/3/House3");
    ASSERT_NE(house, nullptr);
    ASSERT_GT(eng::TapHelper::screenPointOf(*house).x, 760.0f);
    apptest::tapOnScreen(host, house, "House3");
    host.advance(0.6);
    DialogUpgrade* dialog = PlayerManager::instane->dialogUpgrade.get();
    ASSERT_TRUE(dialog->gameObject()->activeSelf());
    EXPECT_EQ(dialog->buildingBean.get(), house->getComponent<BuildingBean>());
    host.advance(1.0);
    apptest::tapOnScreen(host, apptest::hudObject(host, "DialogUpgrade/Panel/ButtonClose"), "close", 0.0f);
    host.advance(1.0);

    // A site off the first view, dragged to the middle of the wide screen.
    eng::GameObject* farm = host.scene().find("City/Buildings/8/Farming6");
    ASSERT_NE(farm, nullptr);
    ASSERT_GT(eng::TapHelper::screenPointOf(*farm).y, 720.0f);
    const eng::Vec2 at = apptest::dragIntoView(host, *farm);
    EXPECT_NEAR(at.x, 640.0f, 60.0f);
    EXPECT_NEAR(at.y, 360.0f, 60.0f);
}

INSTANTIATE_TEST_SUITE_P(Wide, WideScreenTapsTest, ::testing::Values(grownstage::Screen{1280, 720}),
                         grownstage::screenName);

} // namespace

// The supermarket's stall in the City scene: it stands where the market's delivery cars set
// off, with art of its own, on screen once the player drags the market into view; its boards
// go up one by one as it works, and it closes for two seconds when a car leaves.
#include "CityTapStage.h"
#include "buildings/BuildingsTestScene.h"

#include "buildings/SuperMarket.h"
#include "city/BankMachine.h"
#include "city/CarMarket.h"

#include "platform/GameObject.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/headless/TapHelper.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class CarStallTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(apptest::prepareGame(buildingstest::resetStatics));
        apptest::startTownWith(host, {{"CityHall", 4}, {"SuperMarket", 1}}, buildingstest::resetStatics);
    }
    void TearDown() override { buildingstest::resetStatics(); }

    int boardsUp(const CarMarket& stall)
    {
        int n = 0;
        for (const auto* b : {&stall.spriteBoard1, &stall.spriteBoard2, &stall.spriteBoard3}) n += (*b)->activeSelf();
        return n;
    }

    eng::TestHost host;
};

TEST_F(CarStallTest, TheMarketsStallStandsOnScreenAndWorksWithItsCars)
{
    auto* market = host.scene().find("City/Buildings/4/SuperMarket")->getComponent<SuperMarket>();
    BankMachine* machine = market->bankMachine1.get();
    ASSERT_TRUE(machine->gameObject()->activeInHierarchy());
    eng::GameObject* start = machine->startPoint.get();
    CarMarket* stall = start->getComponent<CarMarket>();
    ASSERT_NE(stall, nullptr);
    const eng::SpriteRenderer* own = start->getComponent<eng::SpriteRenderer>();
    ASSERT_NE(own, nullptr);
    ASSERT_NE(own->sprite(), nullptr);
    const eng::GameObject* counter = start->find("stall");
    ASSERT_NE(counter, nullptr);
    EXPECT_TRUE(counter->activeInHierarchy());
    EXPECT_NE(counter->getComponent<eng::SpriteRenderer>()->sprite(), own->sprite());

    // Dragged into view, the stall lies on the screen, clear of its edges.
    const eng::Vec2 at = apptest::dragIntoView(host, *start);
    EXPECT_TRUE(at.x > 60 && at.x < apptest::cityScreen().x - 60 && at.y > 200 && at.y < apptest::cityScreen().y - 200)
        << at.x << "," << at.y;

    // A car leaves with the level's food and wood: the stall closes, opens 2 s later and puts
    // its boards up as it works.
    apptest::grantItem(GameItem::food, 100);
    apptest::grantItem(GameItem::wood, 100);
    host.frame();
    machine->isDone = true;
    machine->onClick();
    EXPECT_FALSE(own->enabled());
    EXPECT_EQ(boardsUp(*stall), 0);
    host.advance(2.1);
    EXPECT_TRUE(own->enabled());
    host.advance(6.0);
    EXPECT_EQ(boardsUp(*stall), 3);
}

} // namespace

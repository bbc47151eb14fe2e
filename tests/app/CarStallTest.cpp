// The supermarket's stall in the City scene: it stands beside the crossing the market's
// delivery cars set off from, off their road, with art of its own, on screen and clear of the
// HUD once the player drags it into view; its boards
// go up one by one as it works, and it closes for two seconds when a car leaves.
#include "CityTapStage.h"
#include "buildings/BuildingsTestScene.h"

#include "buildings/SuperMarket.h"
#include "city/BankMachine.h"
#include "city/Car.h"
#include "city/CarMarket.h"

#include "platform/GameObject.h"
#include "platform/Presentation.h"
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
    CarMarket* stall = start->getComponentInChildren<CarMarket>();
    ASSERT_NE(stall, nullptr);
    eng::GameObject* place = stall->gameObject();
    const eng::SpriteRenderer* own = place->getComponent<eng::SpriteRenderer>();
    ASSERT_NE(own, nullptr);
    ASSERT_NE(own->sprite(), nullptr);
    const eng::GameObject* counter = place->find("stall");
    ASSERT_NE(counter, nullptr);
    EXPECT_TRUE(counter->activeInHierarchy());
    EXPECT_NE(counter->getComponent<eng::SpriteRenderer>()->sprite(), own->sprite());

    // Dragged into view, the stall lies on the screen, clear of its edges and of the HUD.
    const eng::Vec2 at = apptest::dragIntoView(host, *place);
    EXPECT_TRUE(at.x > 60 && at.x < apptest::cityScreen().x - 60 && at.y > 200 && at.y < apptest::cityScreen().y - 200)
        << at.x << "," << at.y;
    EXPECT_EQ(eng::Presentation::current()->ui().raycast(at), nullptr);

    // A car leaves with the level's food and wood: the stall closes, opens 2 s later and puts
    // its boards up as it works.
    apptest::grantItem(GameItem::food, 100);
    apptest::grantItem(GameItem::wood, 100);
    host.frame();
    machine->isDone = true;
    machine->onClick();
    EXPECT_FALSE(own->enabled());
    EXPECT_EQ(boardsUp(*stall), 0);
    // The car sets off from the crossing beside the stall and drives off without crossing it.
    const eng::Bounds2D stallArea = counter->getComponent<eng::SpriteRenderer>()->bounds();
    int carFrames = 0;
    int overTheStall = 0;
    for (int i = 0; i < 126; ++i) {
        for (const Car* car : host.scene().findObjectsOfType<Car>()) {
            const eng::Vec3 p = car->transform().position();
            ++carFrames;
            overTheStall += p.x > stallArea.min.x && p.x < stallArea.max.x && p.y > stallArea.min.y && p.y < stallArea.max.y;
        }
        host.frame();
    }
    EXPECT_GT(carFrames, 0);
    EXPECT_EQ(overTheStall, 0) << "frames a car spent over the stall";
    EXPECT_TRUE(own->enabled());
    host.advance(6.0);
    EXPECT_EQ(boardsUp(*stall), 3);
}

} // namespace

// Traffic played in the real City scene: a machine on a small fixture bank beside the hall
// sends a car that drives the road graph, pays its coin every 5 s through the counters, shows
// its marker, pays the bonus when the player taps it, and leaves after its lifetime; the
// town's own path cars and parking lots drive from the first start.
#include "CityScene.h"
#include "CityTapStage.h"
#include "ReturningPlayer.h"
#include "buildings/BuildingsTestScene.h"

#include "city/BankMachine.h"
#include "city/Car.h"
#include "city/CarDoPath.h"
#include "city/CityMap.h"
#include "city/NoteRoad.h"
#include "city/Parking.h"
#include "city/TrafficScene.h"
#include "economy/BuildingBean.h"
#include "economy/PlayerManager.h"

#include "platform/CameraController2D.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Presentation.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/headless/TapHelper.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

namespace {

using G = GameItem;
using PM = PlayerManager;

class TrafficTapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(apptest::prepareGame(buildingstest::resetStatics));
        eng::Presentation::install(host.engine(), {true});
        // A returning player: the first-run tutorial is behind them.
        apptest::markTutorialSeen();
        ASSERT_TRUE(host.load("City"));
        host.frames(2);
    }
    void TearDown() override { buildingstest::resetStatics(); }

    // A bank of our own on the first house's block, its machine set up as the bank sets its
    // own: income, automatic, inputs not taken; then onClick() and play().
    BankMachine* fixtureBank(int income, int lifetime)
    {
        const CityMap::Site& site = *CityMap::findSite("House2");
        eng::GameObject* go = host.scene().createObject("FixtureBank", host.scene().find("City"));
        go->transform().setPosition({site.position.x, site.position.y, 0});
        auto* bean = go->addComponent<BuildingBean>();
        bean->idBuilding = "FixtureBank";
        bean->iconBuilding = G::iconbank;
        bean->level = 1;
        bean->levelOfSkill = lifetime;
        bean->listUnlock = {BuildingBean::BUnlock(0, 1, 1, {}, {}),
                            BuildingBean::BUnlock(30, 1, 1, {}, {{G::coin, 0}, {G::coin, income}})};
        BankMachine* m = TrafficScene::addBankMachine(host.scene(), go, site);
        m->valueIncome = income;
        m->isAuto = true;
        m->allowSubInput = false;
        m->onClick();
        m->play();
        return m;
    }
    Car* onlyCar()
    {
        for (Car* c : host.scene().findObjectsOfType<Car>(false))
            if (!c->gameObject()->isDestroying()) return c;
        return nullptr;
    }
    std::string counterText(const char* item)
    {
        eng::GameObject* zone = host.scene().find(std::string("HUD/UIPanel/CountersRow/Zone") + item);
        if (!zone) zone = host.scene().find(std::string("HUD/CountersRow/Zone") + item);
        const eng::Text* t = zone ? zone->find("Text")->getComponent<eng::Text>() : nullptr;
        return t ? t->text() : std::string();
    }

    eng::TestHost host;
};

TEST_F(TrafficTapTest, ASentCarDrivesPaysIsTappedForItsBonusAndLeaves)
{
    const int coinAtStart = PM::coin;
    BankMachine* machine = fixtureBank(5, 40);
    ASSERT_NE(machine->outPoint.get(), nullptr);
    ASSERT_NE(machine->outPoint->getComponent<NoteRoad>(), nullptr);
    Car* car = onlyCar();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(PM::car, 1);
    EXPECT_EQ(counterText("car"), "1");
    const eng::Vec3 from = car->transform().position();

    // Out onto the road and on from node to node; the first payout in its first frame.
    host.advance(3.0);
    EXPECT_EQ(PM::coin, coinAtStart + 5);
    EXPECT_NE(car->target.get(), machine->outPoint.get());
    ASSERT_NE(car->target.get(), nullptr);
    EXPECT_NE(car->target->getComponent<NoteRoad>(), nullptr);
    EXPECT_GT((car->transform().position() - from).length(), 1.0f);
    host.advance(4.0);
    EXPECT_EQ(PM::coin, coinAtStart + 10);

    // The marker is up; the player follows the car and taps it: the bonus (coin x hall level
    // + 1) flies to the coin counter.
    ASSERT_TRUE(car->clickAble);
    auto* controller = host.scene().find("Main Camera")->getComponent<eng::CameraController2D>();
    const eng::Vec3 p = car->transform().position();
    controller->moveTo({p.x, p.y});
    controller->snap();
    host.frame();
    eng::TapHelper::tap(host, *car->gameObject());
    EXPECT_FALSE(car->clickAble);
    EXPECT_FALSE(car->noti->activeSelf());
    EXPECT_GE(car->speed, 2.0f);
    host.advance(3.0);
    EXPECT_EQ(PM::coin, coinAtStart + 15 + 5 * (PM::hallLevel + 1));

    // It leaves after its lifetime, and the counter counts it off (the bank's next car, sent
    // when the 30-s cycle ended, is still on its way).
    const eng::Ref<Car> first = car;
    host.advance(34.0, 0.25);
    EXPECT_EQ(first.get(), nullptr);
    EXPECT_EQ(PM::car, 1);
    EXPECT_EQ(counterText("car"), "1");
    EXPECT_NE(onlyCar(), nullptr);
}

TEST_F(TrafficTapTest, TheTownHasTrafficFromTheFirstStart)
{
    const auto paths = host.scene().findObjectsOfType<CarDoPath>(false);
    ASSERT_FALSE(paths.empty());
    const auto spaces = host.scene().findObjectsOfType<Parking>(false);
    EXPECT_EQ(spaces.size(), 4 * CityMap::parkingLots().size());
    int parked = 0;
    for (const Parking* p : spaces) parked += p->ishascar && p->spriteRenderer->gameObject()->activeSelf();
    EXPECT_GT(parked, 0);
    // The path cars rest 5 s, then drive their laps.
    std::vector<eng::Vec3> at;
    for (const CarDoPath* c : paths) at.push_back(c->transform().position());
    host.advance(8.0);
    for (std::size_t i = 0; i < paths.size(); ++i)
        EXPECT_GT((paths[i]->transform().position() - at[i]).length(), 1.0f) << i;
    // The vehicle templates: cars for the player state, a ship for each shipyard kind.
    EXPECT_GE(PM::instane->listCar.size(), 2u);
    for (G yard : {G::iconSailboatFactory, G::iconTrawlerFactory, G::iconCruieShipFactory, G::iconCagoShipFactory}) {
        eng::GameObject* ship = host.scene().instantiate(TrafficScene::shipFor(yard), eng::Vec3{});
        ASSERT_NE(ship, nullptr);
        EXPECT_TRUE(ship->getComponent<Car>()->isShip);
        host.scene().destroy(ship);
    }
}

} // namespace

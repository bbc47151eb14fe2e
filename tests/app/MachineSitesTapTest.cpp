// The machine buildings played by taps in the real City scene: a returning player's town at
// hall level 4 with the first-run tutorial done and stocks granted builds the bank (and takes
// it to level 2 for its booster), the supermarket, the car factory and the sailboat yard; a
// car and a ship leave, drive and pay, the factory's finished line waits until a manager is
// hired in the dialog its tap opens, and the booster is used once.
#include "CityScene.h"
#include "CityTapStage.h"
#include "buildings/BuildingsTestScene.h"

#include "buildings/Bank.h"
#include "buildings/SailboatFactory.h"
#include "buildings/SuperMarket.h"
#include "city/BankBoost.h"
#include "city/BankMachine.h"
#include "city/Car.h"
#include "city/CarFactory.h"
#include "city/CarMachine.h"
#include "city/CityMap.h"
#include "city/ShipMachine.h"
#include "economy/BuildingBean.h"
#include "economy/BuildingUnlockControl.h"
#include "economy/DialogUpgrade.h"
#include "economy/PlayerManager.h"
#include "foundation/EventManager.h"

#include "platform/CameraController2D.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Presentation.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"
#include "platform/headless/TapHelper.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using PM = PlayerManager;

constexpr double kWaitFrame = 0.25;
// A tutorial index past every step: what a player who finished it has saved.
constexpr int kTutorialDone = 1000;

class MachineSitesTapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(apptest::prepareGame(buildingstest::resetStatics));
        eng::Presentation::install(host.engine(), {true});
        eng::Prefs::setInt("DialogTutorial", kTutorialDone);
        eng::SaveFile::save("CityHall", 4);
        ASSERT_TRUE(host.load("City"));
        host.frames(2);
        for (const auto& [item, amount] : {std::pair{"coin", 2000000}, {"food", 200000}, {"wood", 200000},
                                          {"woodboard", 50000}, {"happy", 10000}, {"oil", 10000}, {"people", 10}})
            EventManager::TriggerEvent("updateItemUI", nullptr, item, amount);
    }
    void TearDown() override { buildingstest::resetStatics(); }

    eng::GameObject* site(const std::string& id)
    {
        const CityMap::Site* s = CityMap::findSite(id);
        return s ? host.scene().find("City/Buildings/" + std::to_string(s->hallLevel) + "/" + id) : nullptr;
    }
    BuildingBean& bean(const std::string& id) { return *site(id)->getComponent<BuildingBean>(); }
    DialogUpgrade& dialog() { return *PM::instane->dialogUpgrade.get(); }

    // The player pans to the object, then taps it where it shows.
    void look(eng::GameObject* go)
    {
        auto* controller = host.scene().find("Main Camera")->getComponent<eng::CameraController2D>();
        const eng::Vec3 p = go->transform().position();
        controller->moveTo({p.x, p.y});
        controller->snap();
        host.frame();
    }
    void tapOnScreen(eng::GameObject* go) { apptest::tapOnScreen(host, go, go ? go->name() : std::string(), 20.0f); }
    // The site tapped, its next level bought, and the player away while it is built.
    void build(const std::string& id, int level)
    {
        look(site(id));
        tapOnScreen(site(id));
        host.advance(0.5);
        ASSERT_TRUE(dialog().gameObject()->activeSelf()) << id;
        ASSERT_EQ(dialog().buildingBean.get(), &bean(id));
        tapOnScreen(host.scene().find("HUD/DialogUpgrade/Panel/ButtonUpgrade"));
        ASSERT_FALSE(dialog().gameObject()->activeSelf()) << id << " refused: " << static_cast<int>(dialog().lastClick());
        const auto& times = site(id)->getComponent<BuildingUnlockControl>()->ListTime();
        host.pause(true);
        host.clock().advanceWall(times.at(static_cast<std::size_t>(bean(id).level)));
        host.pause(false);
        host.frames(2);
        apptest::resumeFromPause(host);
        host.advance(0.5);
        // The countdown ticks on whole seconds and ends a tick or two after the return.
        for (int i = 0; i < 10 && bean(id).level < level; ++i) host.advance(1.0, kWaitFrame);
        ASSERT_EQ(bean(id).level, level) << id;
    }
    int vehiclesOut(bool ships)
    {
        int n = 0;
        for (Car* c : host.scene().findObjectsOfType<Car>(false)) n += c->isShip == ships && !c->gameObject()->isDestroying();
        return n;
    }

    eng::TestHost host;
};

} // namespace

TEST_F(MachineSitesTapTest, BankMarketCarFactoryAndYardBuiltByTapsSendCarsAndShipsThatPay)
{
    ASSERT_EQ(PM::hallLevel, 4);

    // The bank: a car leaves with its 20 coin per payout the moment it stands.
    build("Bank1", 1);
    auto* bank = site("Bank1")->getComponent<Bank>();
    EXPECT_TRUE(bank->bankMachine->gameObject()->activeSelf());
    EXPECT_FALSE(bank->bankBooster->activeSelf());
    EXPECT_GE(PM::car, 1);
    build("Bank1", 2);
    ASSERT_TRUE(bank->bankBooster->activeSelf());

    // The booster, tapped once: quick cars for its run, then a cooldown counting down.
    auto* boost = bank->bankBooster->getComponent<BankBoost>();
    // It starts on the frames after the upgrade showed it.
    host.frames(3);
    ASSERT_TRUE(boost->activeBooster) << boost->timeTxt->text() << " key " << eng::SaveFile::keyExists(BankBoost::kReadyKey)  << " active " << bank->bankBooster->activeInHierarchy() << " time " << boost->time << " enabled " << boost->enabled() << " lvl " << bean("Bank1").level;
    look(site("Bank1"));
    tapOnScreen(bank->bankBooster->find("Canvas/Button"));
    EXPECT_FALSE(boost->activeBooster);
    EXPECT_TRUE(bank->bankMachine->isBooster);
    EXPECT_TRUE(eng::SaveFile::keyExists(BankBoost::kReadyKey));
    host.advance(14.0, kWaitFrame);
    EXPECT_FALSE(bank->bankMachine->isBooster);
    EXPECT_EQ(boost->timeTxt->text().back(), 'm');
    // A second tap while cooling does nothing.
    tapOnScreen(bank->bankBooster->find("Canvas/Button"));
    EXPECT_FALSE(bank->bankMachine->isBooster);

    // The supermarket (10000 food of its price): its car takes the level's food and wood.
    const int food = PM::food;
    build("SuperMarket", 1);
    auto* market = site("SuperMarket")->getComponent<SuperMarket>();
    EXPECT_TRUE(market->bankMachine1->gameObject()->activeSelf());
    EXPECT_FALSE(market->bankMachine2->gameObject()->activeSelf());
    host.advance(1.0, kWaitFrame);
    EXPECT_EQ(PM::food, food - 10000 - 4);

    // The car factory's first line: the finished car waits; a tap on its coin opens the
    // factory's dialog, whose manager sends it on its way.
    build("CarFactory", 1);
    auto* factory = site("CarFactory")->getComponent<CarFactory>();
    CarMachine* line = factory->carMachine1.get();
    ASSERT_TRUE(line->gameObject()->activeSelf());
    EXPECT_FALSE(factory->carMachine2->gameObject()->activeSelf());
    host.advance(41.0, kWaitFrame);
    ASSERT_TRUE(line->isDone);
    const int carsBefore = PM::car;
    look(line->gameObject());
    tapOnScreen(line->IconDone->gameObject());
    host.advance(0.5);
    EXPECT_TRUE(line->isDone);
    ASSERT_EQ(dialog().buildingBean.get(), &bean("CarFactory"));
    tapOnScreen(host.scene().find("HUD/DialogUpgrade/Panel/itemManager/managerButton"));
    host.advance(0.5);
    tapOnScreen(host.scene().find("HUD/DialogManager/Panel/grid")->child(0));
    host.advance(1.0);
    EXPECT_FALSE(line->isDone);
    EXPECT_EQ(PM::car, carsBefore + 1);
    tapOnScreen(host.scene().find("HUD/DialogUpgrade/Panel/ButtonClose"));
    host.advance(0.5);

    // The sailboat yard: a ship leaves with its 4 wood, sails the sea lanes and pays.
    const int wood = PM::wood;
    build("SailboatFactory1", 1);
    auto* yard = site("SailboatFactory1")->getComponent<SailboatFactory>();
    EXPECT_TRUE(yard->shipMachine->gameObject()->activeSelf());
    EXPECT_EQ(PM::ship, 1);
    EXPECT_EQ(vehiclesOut(true), 1);
    EXPECT_LE(PM::wood, wood - 4);
    Car* ship = nullptr;
    for (Car* c : host.scene().findObjectsOfType<Car>(false))
        if (c->isShip) ship = c;
    ASSERT_NE(ship, nullptr);
    const eng::Vec3 from = ship->transform().position();
    const int coin = PM::coin;
    host.advance(10.0, kWaitFrame);
    EXPECT_GT((ship->transform().position() - from).length(), 1.0f);
    // Cars and the ship paid their coin on the way.
    EXPECT_GT(PM::coin, coin);
    EXPECT_GE(vehiclesOut(false), 2);
}

// The car factory played by taps in the City scene: dragged into view, a press on it opens its
// upgrade dialog however long it is held; a finished line shows its coin and waits, and a tap
// on that coin opens the dialog too instead of collecting; a manager hired through the picker
// makes every finished line send its car; the welding arm throws sparks while its line works.
#include "CityTapStage.h"
#include "buildings/BuildingsTestScene.h"

#include "city/CarFactory.h"
#include "city/CarMachine.h"
#include "city/Car.h"
#include "city/MachineMove.h"
#include "economy/DialogUpgrade.h"
#include "economy/PlayerManager.h"

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/ParticleEmitter.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"
#include "platform/headless/TapHelper.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

class CarFactoryTapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(apptest::prepareGame(buildingstest::resetStatics));
        apptest::startTownWith(host, {{"CityHall", 3}, {"CarFactory", 1}}, buildingstest::resetStatics);
        factory = host.scene().find("City/Buildings/3/CarFactory");
        ASSERT_NE(factory, nullptr);
        bringIntoView(factory);
    }
    void TearDown() override { buildingstest::resetStatics(); }

    void bringIntoView(eng::GameObject* go)
    {
        const eng::Vec2 centre = apptest::cityScreen() * 0.5f;
        const eng::Vec2 at = apptest::dragIntoView(host, *go);
        ASSERT_NEAR(at.x, centre.x, 100.0f);
        ASSERT_NEAR(at.y, centre.y, 200.0f);
    }
    DialogUpgrade& dialog() { return *PlayerManager::instane->dialogUpgrade.get(); }
    CarMachine& line() { return *factory->getComponent<CarFactory>()->carMachine1.get(); }
    int carsOnTheRoad() { return static_cast<int>(host.scene().findObjectsOfType<Car>().size()); }
    void closeDialog()
    {
        host.advance(0.5);
        apptest::tapOnScreen(host, apptest::hudObject(host, "DialogUpgrade/Panel/ButtonClose"), "close");
        host.advance(0.5);
        ASSERT_FALSE(dialog().gameObject()->activeSelf());
    }
    // A press held for a while, then released where it was.
    void press(eng::Vec2 at, double seconds)
    {
        eng::Input::injectPointerMove(at);
        eng::Input::injectPointerButton(0, true, at);
        host.frame();
        host.advance(seconds);
        eng::Input::injectPointerButton(0, false, at);
        host.frame();
    }

    eng::TestHost host;
    eng::GameObject* factory = nullptr;
};

TEST_F(CarFactoryTapTest, APressOfAnyLengthOpensTheDialog)
{
    for (double held : {0.05, 0.5, 2.0}) {
        SCOPED_TRACE(held);
        // Where the factory shows now: the dialog centres the camera on it as it opens.
        press(eng::TapHelper::screenPointOf(*factory), held);
        host.advance(0.3);
        ASSERT_TRUE(dialog().gameObject()->activeSelf());
        EXPECT_EQ(dialog().buildingBean.get(), factory->getComponent<BuildingBean>());
        ASSERT_NO_FATAL_FAILURE(closeDialog());
    }
}

TEST_F(CarFactoryTapTest, AFinishedLineWaitsForAManagerAndItsCoinOpensTheDialog)
{
    // The first level's line takes 40 s.
    host.advance(41.0, 0.1);
    ASSERT_TRUE(line().isDone);
    eng::GameObject* coin = line().IconDone->gameObject();
    ASSERT_TRUE(coin->activeInHierarchy());
    const int before = carsOnTheRoad();
    apptest::tapOnScreen(host, coin, "the line's coin");
    host.advance(0.5);
    EXPECT_TRUE(line().isDone) << "the tap collected the car";
    EXPECT_EQ(carsOnTheRoad(), before);
    ASSERT_TRUE(dialog().gameObject()->activeSelf()) << "the coin swallowed the tap";

    // The picker hires the first manager: the waiting car leaves at once.
    apptest::tapOnScreen(host, apptest::hudObject(host, "DialogUpgrade/Panel/itemManager/managerButton"), "manager row");
    host.advance(0.5);
    eng::GameObject* grid = apptest::hudObject(host, "DialogManager/Panel/grid");
    ASSERT_NE(grid, nullptr);
    apptest::tapOnScreen(host, grid->child(0), "first manager");
    host.advance(1.0);
    EXPECT_EQ(factory->getComponent<BuildingBean>()->managerID, PlayerManager::instane->listManager.front().id);
    EXPECT_FALSE(line().isDone);
    EXPECT_EQ(carsOnTheRoad(), before + 1);
    ASSERT_NO_FATAL_FAILURE(closeDialog());
    // And from then on at the end of each cycle.
    host.advance(41.0, 0.1);
    EXPECT_FALSE(line().isDone);
    EXPECT_GE(carsOnTheRoad(), before + 1);
}

TEST_F(CarFactoryTapTest, TheWeldingArmThrowsSparksWhileItsLineWorks)
{
    MachineMove* arm = factory->getComponentInChildren<MachineMove>();
    ASSERT_NE(arm, nullptr);
    eng::ParticleEmitter* sparks = arm->effect.get();
    ASSERT_NE(sparks, nullptr);
    int most = 0;
    for (int i = 0; i < 60; ++i) {
        host.advance(0.1);
        most = std::max(most, sparks->particleCount());
    }
    EXPECT_GT(most, 3) << "no sparks in 6 s of work";
    // Each shower ends by itself: between two hops the arm is dark again.
    int darkFrames = 0;
    for (int i = 0; i < 40; ++i) {
        host.advance(0.1);
        darkFrames += sparks->particleCount() == 0 ? 1 : 0;
    }
    EXPECT_GT(darkFrames, 0);
}

} // namespace

// The economy closes, played by taps in the real City scene from a fresh save: the lumber camp
// cuts the wood, the farm grows the food, the houses give the residents and the coin, and
// with them the player builds the power plant and takes the hall to level 3. Constructions
// pass on the wall clock while the app is away; production runs on the simulated clock; no
// stock is granted by the test.
#include "CityScene.h"
#include "CityTapStage.h"
#include "ReturningPlayer.h"
#include "buildings/BuildingsTestScene.h"
#include "foundation/ScriptedRandom.h"
#include "SiteTaps.h"

#include "buildings/House.h"
#include "city/BankMachine.h"
#include "city/Car.h"
#include "economy/BuildingBean.h"
#include "economy/BuildingUnlockControl.h"
#include "economy/DialogUpgrade.h"
#include "economy/PlayerManager.h"

#include "platform/CameraController2D.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Presentation.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/headless/TapHelper.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using PM = PlayerManager;

constexpr double kWaitFrame = apptest::SiteTaps::kWaitFrame;

class EconomyClosesTapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        eng::Log::setStderr(false);
        ASSERT_TRUE(eng::Localization::current().load(HALLSTEAD_DATA_DIR "/lang"));
        buildingstest::resetStatics();
        // Every draw takes its lower bound, so the wheel and the house machines' cycles are
        // the same on every run.
        eng::Random::setSource(&random);
        registerGameContent();
        // A returning player's preferences: the first-run tutorial is done.
        eng::Prefs::setInt("DialogTutorial", 1000);
        apptest::startCity(host);
        host.frames(2);
    }
    void TearDown() override
    {
        eng::Random::setSource(nullptr);
        buildingstest::resetStatics();
    }

    eng::GameObject* site(const std::string& path) { return taps.site(path); }
    BuildingBean& bean(const std::string& path) { return taps.bean(path); }
    eng::GameObject* hud(const std::string& path) { return taps.hud(path); }
    void tapOnScreen(eng::GameObject* go) { taps.tapOnScreen(go); }
    void buyAndBuild(const std::string& tag, const std::string& path)
    {
        const int level = bean(path).level;
        taps.build(tag, path);
        taps.waitBuiltAway(path, level + 1);
        // The level-up moment of the hall's level 2; level 3 ends this play, its stocks read at once.
        if (tag == "CityHall" && PM::hallLevel < 3) apptest::passLevelUp(host);
    }
    // Production runs until the stocks cover the next level's price of the building.
    void playUntilAffordable(const std::string& path)
    {
        const BuildingBean::BUpgrade* price = bean(path).nextPrice();
        ASSERT_NE(price, nullptr) << path;
        const auto covered = [price] {
            for (const BuildingBean::Items& cost : price->listItem)
                if (PM::getItemValueById(cost.item) < cost.number) return false;
            return true;
        };
        while (!covered()) host.advance(15.0, kWaitFrame);
    }

    side_test::ScriptedRandom random;
    eng::TestHost host;
    apptest::SiteTaps taps{host};
};

} // namespace

TEST_F(EconomyClosesTapTest, HousesFarmAndLumberCampPayForThePowerPlantAndTheHallsLevel3)
{
    ASSERT_EQ(PM::coin, 2000);
    ASSERT_EQ(PM::hallLevel, 1);
    ASSERT_EQ(PM::wood + PM::food + PM::people, 0);

    // The hall's level 2 and the lumber camp take the 2000 coin a new town starts with, and
    // nothing else in the town pays coin yet: the first house's coin comes from the free
    // spin of the shop's wheel (its first outcome, coin), claimed once.
    tapOnScreen(hud("BtnShop"));
    host.advance(0.5);
    tapOnScreen(hud("DialogShop/Panel/FreeShop/ButtonSpin"));
    host.advance(6.0);
    tapOnScreen(hud("DialogRandomItem/Panel/Panel2/ButtonX1"));
    host.advance(6.0);
    tapOnScreen(hud("DialogShop/Panel/ButtonClose"));
    host.advance(1.0);
    ASSERT_EQ(PM::coin, 2000 + 9900);

    buyAndBuild("CityHall", "1/CityHall");
    buyAndBuild("Lumber", "1/Lumber1");
    EXPECT_EQ(PM::coin, 9900);

    // Two houses, each 500 coin and 100 wood of the camp's: a resident each, and coin.
    for (const char* house : {"2/House1", "2/House2"}) {
        playUntilAffordable(house);
        buyAndBuild("House", house);
    }
    EXPECT_EQ(PM::people, 2);
    EXPECT_EQ(PM::peopleuse, 2);
    // Their machines send cars onto the roads, carrying the house's coin as their tap bonus
    // and paying nothing while they drive.
    House& first = *site("2/House1")->getComponent<House>();
    ASSERT_TRUE(first.bankMachine->gameObject()->activeSelf());
    int houseCars = 0;
    for (Car* car : host.scene().findObjectsOfType<Car>())
        if (!car->canCoin && car->coin == 4) ++houseCars;
    EXPECT_GE(houseCars, 1);
    {
        // The player follows a house car and taps it: its coin times the hall level and one.
        Car* car = nullptr;
        for (Car* c : host.scene().findObjectsOfType<Car>())
            if (!c->canCoin && c->coin == 4 && !c->gameObject()->isDestroying()) car = c;
        ASSERT_NE(car, nullptr);
        while (!car->clickAble) host.frame();
        auto* controller = host.scene().find("Main Camera")->getComponent<eng::CameraController2D>();
        const eng::Vec3 p = car->transform().position();
        controller->moveTo({p.x, p.y});
        controller->snap();
        host.frame();
        const int coin = PM::coin;
        eng::TapHelper::tap(host, *car->gameObject());
        EXPECT_FALSE(car->clickAble);
        host.advance(3.0);
        // The bonus, and a house cycle or two that fell in those seconds.
        EXPECT_GE(PM::coin - coin, 4 * (2 + 1));
        EXPECT_LE(PM::coin - coin, 4 * (2 + 1) + 2 * 4);
    }
    {
        // A minute of play: coin comes from the two houses alone, 4 a cycle every 15 s each.
        const int coin = PM::coin;
        host.advance(60.0, kWaitFrame);
        EXPECT_EQ(PM::coin - coin, 2 * 4 * 4);
    }

    // The farm, with the camp's wood; its food and the camp's wood pile up for the hall.
    playUntilAffordable("2/Farming1");
    buyAndBuild("Farming", "2/Farming1");

    // The power plant, then the hall's level 3 with the first house's resident.
    playUntilAffordable("2/PowerPlant");
    buyAndBuild("PowerPlant", "2/PowerPlant");
    EXPECT_EQ(PM::electric, 20 + 20);
    playUntilAffordable("1/CityHall");
    const int peopleBefore = PM::peopleuse;
    buyAndBuild("CityHall", "1/CityHall");
    EXPECT_EQ(PM::hallLevel, 3);
    EXPECT_EQ(PM::peopleuse, peopleBefore - 1);

    const double minutes = eng::Time::timeSinceLevelLoadAsDouble() / 60.0;
    RecordProperty("gameMinutes", std::to_string(minutes));
    RecordProperty("stocks", "coin " + std::to_string(PM::coin) + ", wood " + std::to_string(PM::wood) + ", food " +
                                 std::to_string(PM::food) + ", people " + std::to_string(PM::peopleuse) + "/" +
                                 std::to_string(PM::people) + ", electric " + std::to_string(PM::electricUse) + "/" +
                                 std::to_string(PM::electric));
    // About two hours of play: the hall's 10000 coin leave 108 (100 of them the earnings
    // claimed on coming back from the hall's long construction; the taps on the pause
    // dialog's resume after each short absence let one more house cycle fall in); the camp and the farm have
    // piled up far more wood and food than the hall asked for; one of the two residents
    // works at the hall; the plant's 20 and the hall's 10 a level make 50 of electricity, 45
    // of it free after the camp, the houses, the farm and the hall took theirs.
    EXPECT_NEAR(minutes, 127.1, 0.5) << minutes;
    EXPECT_EQ(PM::coin, 108);
    EXPECT_EQ(PM::wood, 3044);
    EXPECT_EQ(PM::food, 1552);
    EXPECT_EQ(PM::peopleuse, 1);
    EXPECT_EQ(PM::people, 2);
    EXPECT_EQ(PM::electricUse, 45);
    EXPECT_EQ(PM::electric, 50);
}

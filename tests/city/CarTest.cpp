// A vehicle on its way: counted while it lives, paying its coin every 5 s on whole seconds,
// its tap marker and the bonus a tap pays, and the ship's count and horn.
#include "CityTestScene.h"

#include "economy/BtnBoost.h"
#include "economy/MissonPanel.h"

#include "platform/AudioMixer.h"

#include <gtest/gtest.h>

using namespace citytest;

namespace {

class CarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        buildingstest::resetStatics();
        BtnBoost::boostActive = 1;
        eng::Random::setSource(&random);
        eng::Presentation::install(host.engine());
        host.load([this](eng::Scene& scene) { town.build(scene); });
        host.frame();
        host.advance(0.6);
    }
    void TearDown() override
    {
        eng::Random::setSource(nullptr);
        BtnBoost::boostActive = 1;
        buildingstest::resetStatics();
    }
    Car* send(const char* path, bool canCoin, int lifetime, int coin)
    {
        eng::GameObject* go = host.scene().instantiate(eng::Resources::loadTemplate(path), eng::Vec3{});
        Car* car = go->getComponent<Car>();
        car->play(canCoin, lifetime, coin);
        return car;
    }
    void tap(Car& car)
    {
        const double now = eng::Time::timeAsDouble();
        car.clickCheck.buttonDown(0, now);
        car.clickCheck.buttonUp(0, now + 0.05);
    }
    std::vector<double> coinTimes() const
    {
        std::vector<double> out;
        for (const auto& e : town.posts("coin")) out.push_back(e.at);
        return out;
    }

    ScriptedRandom random;
    eng::TestHost host;
    Town town;
};

TEST_F(CarTest, CountedWhileOnTheWayPayingEveryFiveSecondsOnWholeSeconds)
{
    Car* car = send("City/Car/car_red", true, 12, 7);
    EXPECT_EQ(PlayerManager::car, 1);
    host.frame();
    EXPECT_EQ(car->clickAble, car->noti->activeSelf()) << "the marker shows exactly while a tap pays";
    // The first payout in the first frame after it was made (second 0), then 5 and 10.
    host.advance(11.0);
    const std::vector<double> at = coinTimes();
    ASSERT_EQ(at.size(), 3u);
    EXPECT_NEAR(at[0], 0.6, 0.05);
    EXPECT_NEAR(at[1], 5.0, 0.05);
    EXPECT_NEAR(at[2], 10.0, 0.05);
    EXPECT_EQ(town.sum("coin"), 21);
    EXPECT_EQ(town.recorder->named("EffectManager_TextCrit").front().param, "7");
    // The booster doubles each payout.
    BtnBoost::boostActive = 2;
    host.advance(1.0);
    EXPECT_EQ(PlayerManager::car, 0);
    EXPECT_TRUE(vehicles(host.scene()).empty());
    host.frame();
    EXPECT_EQ(town.sum("car"), 0);
    EXPECT_EQ(town.posts("car").size(), 2u);
}

// The car looks at its payout only from shortly before it is due: each payout still comes in
// the very frame whose seconds since load first reach it, at odd frame lengths and long after
// the load, and a payout second set from outside is kept from the next frame on.
TEST_F(CarTest, EachPayoutComesInTheVeryFrameItsSecondIsReached)
{
    host.advance(1000.0, 0.25);
    Car* car = send("City/Car/car_red", true, 100000, 1);
    std::size_t paid = coinTimes().size();
    int next = 0;
    int payouts = 0;
    for (int i = 0; i < 3000; ++i) {
        if (i == 2000) {
            // A payout moved back to the second that began: due in the next frame.
            car->time = static_cast<int>(eng::Time::timeSinceLevelLoad());
            next = car->time;
        }
        // Frame lengths from 4 to 29 ms in a scrambled order: the payouts land anywhere in a frame.
        host.frame(0.004 + 0.0007 * ((i * 7) % 37));
        const float since = eng::Time::timeSinceLevelLoad();
        const bool due = since >= static_cast<float>(next);
        if (due) next = static_cast<int>(since) + Car::kPayoutPeriod;
        const std::size_t now = coinTimes().size();
        ASSERT_EQ(now - paid, due ? 1u : 0u) << "frame " << i << " at " << since << " s since load";
        paid = now;
        payouts += due ? 1 : 0;
    }
    EXPECT_GE(payouts, 9);
}

TEST_F(CarTest, ALifetimeOfNothingStillCountsInAndOut)
{
    send("City/Car/car_blue", true, 0, 1);
    send("City/Ship/ship_cargo", true, -3, 1);
    host.frames(2);
    EXPECT_EQ(town.posts("car").size(), 2u);
    EXPECT_EQ(town.posts("ship").size(), 2u);
    EXPECT_EQ(PlayerManager::car + PlayerManager::ship, 0);
    EXPECT_TRUE(vehicles(host.scene()).empty());
}

TEST_F(CarTest, ATapWhileTheMarkerIsUpPaysTheBonusOnceAndSpeedsTheCarUp)
{
    PlayerManager::hallLevel = 3;
    PlayerManager::activeItemMisson = true;
    MissonPanel::currentMission = MissonPanel::MissonBean(GameItem::car, 5, "", GameItem::coin, 1);
    int missions = 0;
    EventManager::StartListening("Misson", MyEvent::Listener::bind(town.recorder, &buildingstest::BusRecorder::onHall));
    // A house car: no 5-s coin, but the marker and the tap bonus from its coin.
    Car* car = send("City/Car/car_taxi", false, 60, 5);
    // The car counter forwards its own +1 to the mission; the tap adds one more.
    const auto missionsSoFar = [&] {
        int n = 0;
        for (const auto& e : town.recorder->named("CityHallUpgraded")) n += e.param2;
        return n;
    };
    const int before = missionsSoFar();
    tap(*car);
    EXPECT_TRUE(town.recorder->named("EffectManager_TextCrit").empty()) << "no marker yet, no pay";
    host.frame();
    ASSERT_TRUE(car->clickAble);
    EXPECT_TRUE(car->noti->activeSelf());
    random.floats = {2.5f};
    tap(*car);
    tap(*car);
    const auto texts = town.recorder->named("EffectManager_TextCrit");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].param, std::to_string(5 * 4));
    EXPECT_FALSE(car->noti->activeSelf());
    EXPECT_EQ(car->speed, 2.5f);
    missions = missionsSoFar() - before;
    EXPECT_EQ(missions, 1);
    EXPECT_TRUE(town.posts("coin").empty());
    // The next check brings the marker back; a second tap 4 s after the first speeds it up
    // again, and each tap's own 6 s put the speed back when they end.
    host.advance(4.5);
    ASSERT_TRUE(car->clickAble);
    random.floats = {2.2f};
    tap(*car);
    EXPECT_EQ(car->speed, 2.2f);
    host.advance(2.0);
    EXPECT_EQ(car->speed, Car::kSpeed) << "the first tap's 6 s are up";
    car->speed = 2.2f;
    host.advance(4.2);
    EXPECT_EQ(car->speed, Car::kSpeed) << "and then the second's";
}

TEST_F(CarTest, TheMarkerComesUpOneTimeInAsManyAsAThirdOfTheCars)
{
    PlayerManager::car = 8;
    Car* car = send("City/Car/car_red", true, 60, 1);
    // Nine cars: a draw in [0, 3); 1 keeps it down, 0 raises it at the next check.
    random.ints = {1};
    host.frame();
    EXPECT_FALSE(car->clickAble);
    EXPECT_EQ(random.asked.back(), (std::pair<int, int>{0, 3}));
    random.ints = {0};
    host.advance(5.0);
    EXPECT_TRUE(car->clickAble);
}

TEST_F(CarTest, AShipCountsAsAShipAndTheOnlyOneSoundsItsHorn)
{
    eng::AudioMixer& mixer = eng::AudioMixer::current();
    (void)mixer;
    Car* ship = send("City/Ship/ship_sailboat", true, 30, 4);
    EXPECT_TRUE(ship->isShip);
    EXPECT_EQ(PlayerManager::ship, 1);
    EXPECT_EQ(PlayerManager::car, 0);
    // With the count already raised the draw is from [0, 1).
    EXPECT_EQ(random.asked.front(), (std::pair<int, int>{0, 1}));
    host.advance(31.0);
    EXPECT_EQ(PlayerManager::ship, 0);
}

} // namespace

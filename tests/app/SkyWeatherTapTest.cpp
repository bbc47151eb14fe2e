// The sky and the weather played in the real City scene from a fresh save: a plane and a
// balloon cross the view, are tapped where the player sees them and pay into the stocks; a
// shower rises and falls and the weather setting stops it.
#include "CityScene.h"
#include "CityTapStage.h"
#include "ReturningPlayer.h"
#include "buildings/BuildingsTestScene.h"

#include "city/BaloonSwamp.h"
#include "city/DialogVideoItemRewand.h"
#include "city/OrderSpriteAuto.h"
#include "city/PlaneSky.h"
#include "city/PlaneSwamp.h"
#include "city/Weather.h"
#include "city/baloon.h"
#include "economy/PlayerManager.h"
#include "foundation/EventManager.h"
#include "foundation/SettingLoad.h"

#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/ParticleEmitter.h"
#include "platform/Presentation.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/headless/TapHelper.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using PM = PlayerManager;

constexpr eng::Vec2 kScreen{540.0f, 960.0f};

// Every draw takes the lowest value of its range, except the plane's start, which takes the
// middle so that its flight crosses the view of the hall.
class LowestDraws : public eng::RandomSource {
public:
    int rangeInt(int lo, int hi) override
    {
        if (lo == PlaneSwamp::kStartXMin && hi == PlaneSwamp::kStartXMax) return 22;
        return lo;
    }
    float rangeFloat(float lo, float) override { return lo; }
};

class SkyWeatherTapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(apptest::prepareGame(buildingstest::resetStatics));
        eng::Random::setSource(&draws);
        apptest::startCity(host);
        host.frames(2);
    }
    void TearDown() override
    {
        eng::Random::setSource(nullptr);
        buildingstest::resetStatics();
    }

    template <class T> T* first() const
    {
        const auto all = host_().scene().findObjectsOfType<T>();
        return all.empty() ? nullptr : all.front();
    }
    eng::TestHost& host_() const { return const_cast<eng::TestHost&>(host); }
    static bool onScreen(eng::Vec2 p, float margin = 40.0f)
    {
        return p.x > margin && p.x < kScreen.x - margin && p.y > margin && p.y < kScreen.y - margin;
    }
    // Frames until the object shows well inside the screen with no HUD piece over it (or the
    // time runs out).
    bool waitOnScreen(eng::GameObject* go, double seconds)
    {
        const eng::Ref<eng::GameObject> ref = go;
        for (double t = 0; t < seconds; t += 1.0 / 60.0) {
            if (!ref) return false;
            const eng::Vec2 at = eng::TapHelper::screenPointOf(*ref.get());
            if (onScreen(at, 80.0f) && !eng::Presentation::current()->ui().raycast(at)) return true;
            host.frame();
        }
        return false;
    }
    void tap(eng::GameObject* go)
    {
        ASSERT_NE(go, nullptr);
        const eng::Vec2 at = eng::TapHelper::screenPointOf(*go);
        ASSERT_TRUE(onScreen(at)) << go->name() << " at " << at.x << "," << at.y;
        eng::TapHelper::tapAt(host, at);
    }
    eng::GameObject* hud(const std::string& path) { return host.scene().find("HUD/" + path); }

    LowestDraws draws;
    eng::TestHost host;
};

TEST_F(SkyWeatherTapTest, APlaneAndABalloonCrossAreTappedAndPay)
{
    // The first check sends a plane at once (one chance in four at hall level 1).
    PlaneSky* plane = first<PlaneSky>();
    ASSERT_NE(plane, nullptr);
    const eng::Ref<eng::GameObject> planeObject = plane->gameObject();
    ASSERT_TRUE(waitOnScreen(planeObject.get(), 40.0));

    // Two taps: two rewards of 3 food each at hall level 1, and a hold on building taps.
    const int food = PM::food;
    tap(planeObject.get());
    tap(planeObject.get());
    EXPECT_TRUE(SettingLoad::isModalShowing());
    EXPECT_FALSE(SettingLoad::isShowingDialogConfirm) << "a plane never touches the dialogs' flag";
    tap(host.scene().find("City/Buildings/1/CityHall"));
    host.advance(0.5);
    EXPECT_FALSE(hud("DialogUpgrade")->activeSelf()) << "a building tap waits while the plane holds";
    host.advance(3.0);
    EXPECT_FALSE(SettingLoad::isModalShowing());
    EXPECT_EQ(PM::food, food + 2 * 3);

    // The plane leaves the view and ends its flight.
    host.advance(40.0, 0.25);
    EXPECT_FALSE(planeObject);

    // The balloon comes at 80 s carrying coin at hall level 1: 250 x 1 x 22 x 4.
    host.advance(80.0 - eng::Time::timeSinceLevelLoad() + 0.5, 0.25);
    baloon* balloon = first<baloon>();
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(balloon->currentItem, PM::GameItem::coin);
    EXPECT_FLOAT_EQ(balloon->currentValue, 22000.0f);
    EXPECT_EQ(balloon->txt->text(), "+22.0K");
    const eng::Ref<eng::GameObject> balloonObject = balloon->gameObject();
    ASSERT_TRUE(waitOnScreen(balloonObject.get(), 60.0));
    tap(balloonObject.get());
    host.frames(2);
    eng::GameObject* dialog = hud(DialogVideoItemRewand::kName);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(SettingLoad::isShowingDialogConfirm);

    const int coin = PM::coin;
    tap(dialog->find("Panel/ButtonClaim"));
    host.advance(3.0);
    EXPECT_EQ(hud(DialogVideoItemRewand::kName), nullptr);
    EXPECT_FALSE(SettingLoad::isShowingDialogConfirm);
    EXPECT_EQ(PM::coin, coin + 22000);

    // The same balloon, still in view, opens no second claim; it goes 10 s after the first.
    if (balloonObject && onScreen(eng::TapHelper::screenPointOf(*balloonObject.get()))) {
        tap(balloonObject.get());
        host.frames(2);
        EXPECT_EQ(hud(DialogVideoItemRewand::kName), nullptr);
    }
    host.advance(8.0, 0.25);
    EXPECT_FALSE(balloonObject);
}

TEST_F(SkyWeatherTapTest, RainRisesFallsAndStopsWithTheSetting)
{
    Weather* weather = first<Weather>();
    ASSERT_NE(weather, nullptr);
    eng::ParticleEmitter* rain = weather->rain1.get();
    eng::ParticleEmitter* cloud = weather->cloud.get();
    ASSERT_TRUE(cloud->isPlaying());
    // The first check, at once, started a shower of three steps.
    ASSERT_TRUE(weather->isShowerRunning());
    EXPECT_FALSE(rain->isPlaying());
    EXPECT_EQ(cloud->startColor(), Weather::kShowerCloud);

    host.advance(20.0, 0.25);
    EXPECT_TRUE(rain->isPlaying());
    EXPECT_FLOAT_EQ(rain->emissionRate(), 200.0f);
    EXPECT_GT(rain->particleCount(), 100);

    host.advance(21.0, 0.25);
    EXPECT_FALSE(rain->isPlaying());
    EXPECT_FALSE(weather->isShowerRunning());
    EXPECT_EQ(cloud->startColor(), Weather::kDryCloud);

    // The next check, at 60 s, starts another; the setting turned off ends it at once.
    host.advance(60.0 - eng::Time::timeSinceLevelLoad() + 10.0, 0.25);
    ASSERT_TRUE(rain->isPlaying());
    SettingLoad::setWeatherSetting(false);
    EventManager::TriggerEvent("WeatherSettingChange", nullptr, {}, 0);
    EXPECT_FALSE(rain->isPlaying());
    EXPECT_FALSE(cloud->isPlaying());
    EXPECT_FALSE(weather->isShowerRunning());
    host.advance(70.0, 0.25);
    EXPECT_FALSE(rain->isPlaying()) << "no shower starts with the setting off";
    SettingLoad::setWeatherSetting(true);
    EventManager::TriggerEvent("WeatherSettingChange", nullptr, {}, 0);
    EXPECT_TRUE(cloud->isPlaying());
}

} // namespace

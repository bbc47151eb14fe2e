// The weather: the shower's timeline on the simulated clock, one shower at a time, and the
// setting that stops it and holds the checks.
#include "city/SkyTestScene.h"

#include "city/Weather.h"
#include "foundation/EventManager.h"
#include "foundation/SettingLoad.h"

#include "platform/ParticleEmitter.h"
#include "platform/Time.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

class WeatherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SettingLoad::setting_Weather = true;
        stage.random.script = {1}; // the check at load: no shower
        stage.load(1, [this](eng::Scene& s) { weather = CityAmbience::buildWeather(s); });
    }
    void TearDown() override { SettingLoad::setting_Weather = true; }

    // The rain's rate each time it changes, with the second since the shower began.
    std::vector<std::pair<int, float>> timeline(double seconds)
    {
        std::vector<std::pair<int, float>> out;
        const double start = eng::Time::timeSinceLevelLoadAsDouble();
        float last = rain()->emissionRate();
        bool playing = rain()->isPlaying();
        for (double t = 0; t < seconds; t += 0.05) {
            stage.host.frame(0.05);
            const int at = static_cast<int>(eng::Time::timeSinceLevelLoadAsDouble() - start);
            if (rain()->emissionRate() != last || (rain()->isPlaying() && !playing)) out.emplace_back(at, rain()->emissionRate());
            last = rain()->emissionRate();
            playing = rain()->isPlaying();
        }
        return out;
    }
    eng::ParticleEmitter* rain() { return weather->rain1.get(); }
    eng::ParticleEmitter* cloud() { return weather->cloud.get(); }
    void switchWeather(bool on)
    {
        SettingLoad::setWeatherSetting(on);
        EventManager::TriggerEvent("WeatherSettingChange", nullptr, {}, 0);
    }

    skytest::Stage stage;
    Weather* weather = nullptr;
};

TEST_F(WeatherTest, AShowerOfThreeStepsRisesFallsAndEndsAt40Seconds)
{
    ASSERT_TRUE(cloud()->isPlaying());
    ASSERT_FALSE(weather->isShowerRunning());
    ASSERT_TRUE(weather->startShower(3));
    EXPECT_EQ(cloud()->startColor(), Weather::kShowerCloud);
    const auto got = timeline(39.5);
    // 300 set twice (at 24 s and 28 s) shows once as a change.
    const std::vector<std::pair<int, float>> want = {{8, 100.0f}, {16, 200.0f}, {24, 300.0f},
                                                     {32, 200.0f}, {36, 100.0f}};
    EXPECT_EQ(got, want);
    EXPECT_TRUE(rain()->isPlaying());
    stage.host.advance(0.6, 0.05);
    EXPECT_FLOAT_EQ(rain()->emissionRate(), 0.0f);
    EXPECT_FALSE(rain()->isPlaying());
    EXPECT_FALSE(weather->isShowerRunning());
    EXPECT_EQ(cloud()->startColor(), Weather::kDryCloud);
}

TEST_F(WeatherTest, ShowersLastTwelveTimesTheirStepsPlusFour)
{
    for (int steps : {4, 5}) {
        SCOPED_TRACE(steps);
        ASSERT_TRUE(weather->startShower(steps));
        // Each wait resumes at the first frame past its end, so a frame or so of slack.
        stage.host.advance(12.0 * steps + 4.0 - 0.3, 0.02);
        EXPECT_TRUE(weather->isShowerRunning());
        stage.host.advance(0.6, 0.02);
        EXPECT_FALSE(weather->isShowerRunning());
    }
}

TEST_F(WeatherTest, AShowerNeverStartsWhileOneRuns)
{
    // A five-step shower (64 s) outlasts the minute between checks.
    ASSERT_TRUE(weather->startShower(5));
    EXPECT_FALSE(weather->startShower(3));
    stage.random.asked.clear();
    stage.random.script = {0, 3};
    stage.host.advance(61.0 - eng::Time::timeSinceLevelLoadAsDouble(), 0.02);
    EXPECT_TRUE(stage.random.asked.empty()) << "the check drew while it rained";
    // The five-step timeline goes on untouched: its last falling step before the end at 64 s.
    EXPECT_FLOAT_EQ(rain()->emissionRate(), 100.0f);
    stage.host.advance(4.0, 0.02);
    EXPECT_FALSE(weather->isShowerRunning());
    // The next check, at 120 s, draws again.
    stage.random.script = {0, 3};
    stage.host.advance(121.0 - eng::Time::timeSinceLevelLoadAsDouble(), 0.25);
    ASSERT_FALSE(stage.random.asked.empty());
    EXPECT_EQ(stage.random.asked.front(), std::make_pair(0, 3));
    EXPECT_EQ(stage.random.asked.at(1), std::make_pair(3, 6));
    EXPECT_TRUE(weather->isShowerRunning());
}

TEST_F(WeatherTest, TheSettingOffStopsTheRainAndTheChecks)
{
    ASSERT_TRUE(weather->startShower(3));
    stage.host.advance(17.0, 0.25);
    ASSERT_TRUE(rain()->isPlaying());
    switchWeather(false);
    EXPECT_FALSE(rain()->isPlaying());
    EXPECT_FALSE(cloud()->isPlaying());
    EXPECT_FALSE(weather->isShowerRunning());
    // The clouds stay grey until the next shower ends.
    EXPECT_EQ(cloud()->startColor(), Weather::kShowerCloud);

    stage.random.asked.clear();
    stage.random.script = {0, 0, 0};
    stage.host.advance(130.0, 0.25);
    EXPECT_TRUE(stage.random.asked.empty());
    EXPECT_FALSE(rain()->isPlaying());

    switchWeather(true);
    EXPECT_TRUE(cloud()->isPlaying());
    stage.random.script = {0, 3};
    stage.host.advance(61.0, 0.25);
    EXPECT_TRUE(weather->isShowerRunning());
}

} // namespace

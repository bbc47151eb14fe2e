/*
 * Plays clouds while the weather setting is on and now and then runs a rain shower. A timed check
 * rolls for a shower, and a routine raises and lowers the rain. showerRunning_ allows one shower
 * at a time, and shower_ keeps its handle so that switching the setting off can stop it.
 */
#include "city/Weather.h"

#include "city/SceneTimer.h"
#include "foundation/EventManager.h"
#include "foundation/EventNames.h"
#include "foundation/SettingLoad.h"

#include "platform/Random.h"

void Weather::onEnable() { EventManager::StartListening(EventNames::WeatherSettingChange, this, &Weather::WeatherSettingChange); }

void Weather::onDisable()
{
    EventManager::StopListening(EventNames::WeatherSettingChange, this, &Weather::WeatherSettingChange);
    // Routines end with the object's deactivation.
    showerRunning_ = false;
    shower_ = 0;
}

// Applies the current setting once by calling the handler directly, without waiting for a change
// event.
void Weather::start() { WeatherSettingChange(gameObject(), {}, 0); }

void Weather::WeatherSettingChange(eng::GameObject*, std::string, int)
{
    if (SettingLoad::setting_Weather) {
        if (eng::ParticleEmitter* c = cloud.get()) c->play();
        return;
    }
    if (eng::ParticleEmitter* c = cloud.get()) c->stop();
    if (eng::ParticleEmitter* r = rain1.get()) r->stop();
    stopShower();
}

void Weather::update()
{
    const bool due = SceneTimer::due(time, kPeriodSeconds);
    // Nothing happens here before the next check.
    idleUpdateUntil(time);
    if (due) check();
}

void Weather::check()
{
    if (!SettingLoad::setting_Weather || showerRunning_) return;
    // The upper bound is excluded, so the odds are one in kShowerChance, and the step count below
    // stays under kMaxSteps.
    if (eng::Random::range(0, kShowerChance) != 0) return;
    startShower(eng::Random::range(kMinSteps, kMaxSteps));
}

bool Weather::startShower(int steps)
{
    if (showerRunning_) return false;
    showerRunning_ = true;
    shower_ = startRoutine(rain(steps));
    return true;
}

void Weather::stopShower()
{
    if (shower_ != 0) stopRoutine(shower_);
    shower_ = 0;
    showerRunning_ = false;
}

void Weather::setCloudColor(eng::Color c)
{
    if (eng::ParticleEmitter* e = cloud.get()) e->setStartColor(c);
}

void Weather::setEmission(float perSecond)
{
    eng::ParticleEmitter* r = rain1.get();
    if (!r) return;
    if (!r->isPlaying()) r->play();
    r->setEmissionRate(perSecond);
}

eng::Routine Weather::rain(int steps)
{
    setCloudColor(kShowerCloud);
    // With 3 steps the rate climbs 1, 2, 3 times kDropsPerStep, then goes 3, 2, 1, 0: the peak is
    // set twice and so lasts longer.
    for (int k = 1; k <= steps; ++k) {
        co_await eng::waitSeconds(kRiseSeconds);
        setEmission(kDropsPerStep * static_cast<float>(k));
    }
    for (int k = steps; k >= 0; --k) {
        co_await eng::waitSeconds(kFallSeconds);
        setEmission(kDropsPerStep * static_cast<float>(k));
    }
    if (eng::ParticleEmitter* r = rain1.get()) r->stop();
    setCloudColor(kDryCloud);
    // Clearing both lets the next check start a shower and keeps stopShower() from stopping a
    // finished routine.
    showerRunning_ = false;
    shower_ = 0;
}

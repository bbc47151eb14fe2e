// The sky's weather: drifting clouds, and now and then a rain shower that rises and falls,
// all switched by the weather setting.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ParticleEmitter.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

#include <string>

class Weather : public eng::Component {
public:
    eng::Ref<eng::ParticleEmitter> cloud;
    eng::Ref<eng::ParticleEmitter> rain1;
    // Next check, in whole seconds since the scene loaded; the first check runs at once.
    int time = 0;

    static constexpr int kPeriodSeconds = 60;
    // One chance in kShowerChance per check.
    static constexpr int kShowerChance = 3;
    // Steps of a shower: [kMinSteps, kMaxSteps).
    static constexpr int kMinSteps = 3;
    static constexpr int kMaxSteps = 6;
    static constexpr float kRiseSeconds = 8.0f;
    static constexpr float kFallSeconds = 4.0f;
    static constexpr float kDropsPerStep = 100.0f;
    static constexpr eng::Color kShowerCloud{0.5f, 0.5f, 0.5f, 1.0f};
    static constexpr eng::Color kDryCloud{1.0f, 1.0f, 1.0f, 1.0f};

    // The answer to "WeatherSettingChange", and the set-up when the component starts.
    void WeatherSettingChange(eng::GameObject* obj, std::string param, int param2);
    // One check: with the setting on and no shower running, one chance in three of a shower.
    void check();
    // Starts a shower of the given steps unless one runs; whether it started.
    bool startShower(int steps);
    bool isShowerRunning() const { return showerRunning_; }
    // The rain's rate in drops per second; the rain starts first when it is not playing.
    void setEmission(float perSecond);

    eng::Routine rain(int steps);

protected:
    void start() override;
    void update() override;
    void onEnable() override;
    void onDisable() override;

private:
    void stopShower();
    void setCloudColor(eng::Color c);
    eng::RoutineId shower_ = 0;
    bool showerRunning_ = false;
};

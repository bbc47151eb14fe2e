// The bank booster: a button over the bank that, when ready, puts the bank's machine on quick
// 2-s cycles for a short run and starts a cooldown of about an hour, whose end is kept in the
// save file so it runs on while the app is closed.
#pragma once

#include "platform/Component.h"
#include "platform/DateTime.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/ParticleEmitter.h"
#include "platform/Ref.h"
#include "platform/Text.h"
#include "platform/Tween.h"

#include <string>

class BankMachine;

class BankBoost : public eng::Component {
public:
    eng::Ref<eng::Text> timeTxt;
    // The cooldown still to run.
    eng::TimeSpan travelTime_Total;
    bool activeBooster = false;
    eng::Ref<BankMachine> bankMachine;
    eng::Ref<eng::Image> imgProgress;
    // The base cooldown in seconds.
    int maxTime = 3600;
    eng::Ref<eng::GameObject> handtut;
    eng::Ref<eng::ParticleEmitter> effect;
    // The button whose pulse plays while the booster is ready.
    eng::Ref<eng::GameObject> panel;
    // Next display update, in whole seconds since the scene loaded.
    int time = 0;

    // Save key of the moment the booster is ready again; preference counting the hint's taps.
    static constexpr const char* kReadyKey = "TimeBankBoost";
    static constexpr const char* kHintKey = "BankBoostTut1";
    // From this many taps on, the hint never shows.
    static constexpr int kHintTaps = 3;
    static constexpr float kDrainSeconds = 12.0f;
    static constexpr int kCooldownTechRow = 8;
    static constexpr const char* kSound = "boost";

    // The button's tap handler.
    void onClick();
    // Reads the saved ready time: cooling with its bar and countdown, or ready.
    void load();
    // The cooldown a tap starts: maxTime less the rounded tech value in minutes.
    int cooldownSeconds() const;
    // The ready button's text, in the player's language.
    static std::string readyText();
    // "59m" from 60 s left on, "59s" below.
    static std::string countdownText(eng::TimeSpan left);

protected:
    void start() override;
    void update() override;
    void onApplicationPause(bool paused) override;
    void onEnable() override;
    void onDisable() override;

private:
    void becomeReady();
    void setupHint();
    void destroyHint();
    void setBar(float fill);
    // The bar from `from` to full over seconds; the running bar tween is killed first.
    void fillBar(float from, double seconds);
    void killBar();
    void playPanel(bool playing);
    void setText(const std::string& text);
    void onLanguagePicked(eng::GameObject* obj, std::string param, int param2);

    eng::TweenPtr bar_;
    eng::TweenPtr pulse_;
};

// The income booster's HUD button: the offer, or the countdown of a running boost whose end
// is kept in the save file; a tap opens the booster dialog. It owns the income multiplier.
#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Slider.h"
#include "platform/Template.h"
#include "platform/Text.h"

#include <string>

class BtnBoost : public eng::Component {
public:
    // The income multiplier: 2 while the booster runs, else 1.
    inline static int boostActive = 1;

    eng::Ref<eng::Slider> progress;
    eng::Ref<eng::Text> timeTxt;
    // Shown when no boost runs: the offer.
    eng::Ref<eng::GameObject> panel1;
    // Shown while a boost runs: the countdown.
    eng::Ref<eng::GameObject> panel2;
    // Seconds left; -1 until a boost is read.
    double travelTime_Second = -1.0;
    eng::Template dialogBoost;
    // Next whole second at which the countdown ticks.
    int time = 0;

    // Save keys: the end of the running boost (local date and time), and the band the last
    // activation reached, the button's bar maximum.
    static constexpr const char* kBoostKey = "Boost";
    static constexpr const char* kBoostMaxTimeKey = "BoostMaxTime";
    static constexpr int kDefaultMaxTime = 3600;
    static constexpr const char* kDialogName = "DialogBoost";

    // Reads the saved end: the multiplier and which panel shows follow it.
    void load();
    // Opens the booster dialog under the HUD root, once.
    void startBoost();

    // "05m 09s" below an hour, "01h 00m 00s" from an hour on; hours count in full past a day.
    static std::string countdownText(double secondsLeft);

protected:
    void start() override;
    void update() override;
    void onEnable() override;
    void onDisable() override;
    void onApplicationPause(bool paused) override;

private:
    void onBoostUpdate(eng::GameObject* obj, std::string param, int param2);
    void showBoosting(bool boosting);
};

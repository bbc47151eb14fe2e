// The shop's free-spin entry: a claim button while the spin is free, else the countdown of the
// five-hour wait that a claimed spin starts, kept in the save file.
#pragma once

#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/DateTime.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Text.h"

#include <string>

class FreeShop : public eng::Component {
public:
    eng::Ref<eng::Text> timeTxt;
    // Until the next free spin.
    eng::TimeSpan travelTime_Total;
    // The wait runs.
    bool isRuning = false;
    eng::Ref<eng::Button> btn;
    eng::Ref<eng::GameObject> iconNotification;
    // Next whole second of the countdown.
    int time = 0;

    // Save key: when the next free spin comes; absent while it is free.
    static constexpr const char* kFreeAdComingKey = "FreeAdComing";
    static constexpr double kWaitHours = 5.0;

    // Opens the wheel, unless the wait runs.
    void onClick();

    // Whether the spin is free now: no saved time, or that time has come.
    static bool isSpinAvailable();
    // Saves the end of a new five-hour wait from now.
    static void saveNextFreeSpin();
    // "45s", "01m 00s", "01h 00m": the form changes at 60 s and at 3600 s.
    static std::string countdownText(eng::TimeSpan left);

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void onFreeShopClaim(eng::GameObject* obj, std::string param, int param2);
    void showAvailable(bool available);
};

// The booster dialog: the time left of the running boost against three hours, and the
// activate button that adds half an hour (or tops the boost up to exactly three hours).
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Slider.h"
#include "platform/Text.h"

#include <array>
#include <optional>

class DialogBoost : public eng::Component {
public:
    // Seconds left; -1 until a boost is read or started.
    double travelTime_Second = -1.0;
    eng::Ref<eng::Slider> progress;
    eng::Ref<eng::Text> timeTxt;
    // The bar's maximum: three hours.
    int timeMax = 10800;
    // Next whole second of the countdown.
    int time = 0;

    static constexpr int kExtension = 1800;
    // The bands of the HUD button's bar; the first one not below the time left is saved.
    static constexpr std::array<int, 6> kBands = {1800, 3600, 5400, 7200, 9000, 10800};

    // The activate button.
    void startBoost();
    // Extends the boost and saves its new end; the multiplier follows when the dialog closes.
    void onBoosted();
    void onClose();
    // Closes an open booster dialog, if any.
    static void onCloseStatic();

    // The seconds an activation adds with `left` seconds still to run.
    static int extensionFor(double left);
    // The band for a boost of that many seconds; none above the last band.
    static std::optional<int> bandFor(double secondsLeft);

protected:
    void start() override;
    void update() override;

private:
    void showTime();
    bool closed_ = false;
};

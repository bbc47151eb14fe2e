#include "foundation/FrameRateCounter.h"

#include "platform/AppServices.h"
#include "platform/DebugOverlay.h"
#include "platform/Time.h"

#include <cmath>

namespace {
constexpr float kWidth = 300.0f;
} // namespace

eng::Routine FrameRateCounter::measure()
{
    for (;;) {
        const std::uint64_t frames = eng::Time::frameCount();
        const double since = eng::Time::realtimeSinceStartup();
        co_await eng::waitSeconds(frequency);
        const double seconds = eng::Time::realtimeSinceStartup() - since;
        const double rate = seconds > 0.0 ? static_cast<double>(eng::Time::frameCount() - frames) / seconds : 0.0;
        fps = "FPS: " + std::to_string(static_cast<long long>(std::nearbyint(rate)));
    }
}

void FrameRateCounter::onEnable()
{
    // Hiding the panel ends the routine with the object's others; shown again, it counts again.
    stopRoutine(measuring_);
    measuring_ = startRoutine(measure());
    painter_ = eng::DebugOverlay::current().addPainter([this](eng::DebugOverlay& overlay) {
        eng::DebugOverlayLabel label;
        // The whole rectangle on screen at the top right, so the figure can be read.
        label.x = static_cast<float>(eng::AppServices::current().screenWidth()) - kWidth - 10.0f;
        label.y = 10.0f;
        label.width = kWidth;
        label.height = 150.0f;
        label.text = fps;
        label.fontSize = 30;
        label.bold = true;
        label.alignment = eng::TextAnchor::MiddleCenter;
        overlay.label(std::move(label));
    });
}

void FrameRateCounter::onDisable()
{
    eng::DebugOverlay::current().removePainter(painter_);
    painter_ = 0;
    stopRoutine(measuring_);
    measuring_ = 0;
}

// Frames of the City scene headless with the booster counting down on the HUD, and with the
// shop open on its free-spin countdown over it: the per-frame steps the booster and the shop add.
#include "CityScene.h"

#include "economy/BtnBoost.h"
#include "economy/DialogShop.h"
#include "economy/FreeShop.h"
#include "economy/Tutorial.h"
#include "economy/TutorialHud.h"

#include "platform/DateTime.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Presentation.h"
#include "platform/SaveFile.h"
#include "platform/headless/TestHost.h"

#include <benchmark/benchmark.h>

namespace {

constexpr double kFrame = 1.0 / 60.0;

void BM_CityFrameBoosting(benchmark::State& state)
{
    eng::Log::setStderr(false);
    eng::Localization::current().load(HALLSTEAD_DATA_DIR "/lang");
    registerGameContent();
    eng::TestHost host;
    eng::PresentationOptions options;
    options.headless = true;
    eng::Presentation::install(host.engine(), options);
    eng::SaveFile::save(BtnBoost::kBoostKey, eng::DateTime::now().addHours(3.0));
    eng::SaveFile::save(FreeShop::kFreeAdComingKey, eng::DateTime::now().addHours(5.0));
    eng::Prefs::setInt(Tutorial::kPrefKey, TutorialHud::kStepCount);
    host.load("City");
    host.frames(2, kFrame);
    // 0: the booster alone on the HUD; 1: the shop open over it.
    if (state.range(0) == 1) DialogShop::ShowDialog();
    host.advance(2.0, kFrame);
    for (auto _ : state) host.frame(kFrame);
    state.counters["boostActive"] = BtnBoost::boostActive;
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CityFrameBoosting)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

} // namespace

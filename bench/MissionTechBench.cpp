// Frames of the City scene headless with the mission panel and the tech button on the HUD, and
// with the tech screen open over them: the per-frame steps the tech button's mark check and the
// 37 rows' once-a-second refresh add.
#include "CityScene.h"

#include "economy/DialogTechUpgrade.h"
#include "economy/PlayerManager.h"

#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Presentation.h"
#include "platform/SaveFile.h"
#include "platform/headless/TestHost.h"

#include <benchmark/benchmark.h>

namespace {

constexpr double kFrame = 1.0 / 60.0;

void BM_CityFrameTechScreen(benchmark::State& state)
{
    eng::Log::setStderr(false);
    eng::Localization::current().load(HALLSTEAD_DATA_DIR "/lang");
    registerGameContent();
    eng::TestHost host;
    eng::PresentationOptions options;
    options.headless = true;
    eng::Presentation::install(host.engine(), options);
    // Every tech open and affordable: each row's refresh does its whole work.
    eng::SaveFile::save<int>("CityHall", 10);
    eng::SaveFile::save<int>("coin", 100000000);
    host.load("City");
    host.frames(2, kFrame);
    // 0: the panel and the button alone on the HUD; 1: the tech screen open over them.
    if (state.range(0) == 1) DialogTechUpgrade::ShowDialog();
    host.advance(2.0, kFrame);
    for (auto _ : state) host.frame(kFrame);
    state.counters["coin"] = PlayerManager::coin;
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CityFrameTechScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

} // namespace

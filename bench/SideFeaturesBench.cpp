// Frames of the City scene headless with the side features' per-frame work running: the
// sheep farm open with all sixteen slots bought and growing, and the race with blocks falling.
#include "CityScene.h"

#include "economy/DialogRaceCar.h"
#include "foundation/CommonFarming.h"
#include "foundation/DialogFarm.h"
#include "foundation/ItemSheepFarm.h"

#include "platform/DateTime.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Presentation.h"
#include "platform/SaveFile.h"
#include "platform/headless/TestHost.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Simulated time per frame, the same however long the frame really takes to run.
constexpr double kFrame = 1.0 / 60.0;

// Brings the City up on the caller's host, with logging to stderr off; both benchmarks call it
// first, because their dialogs open over the running scene.
void startCity(eng::TestHost& host)
{
    eng::Log::setStderr(false);
    eng::Localization::current().load(HALLSTEAD_DATA_DIR "/lang");
    registerGameContent();
    eng::PresentationOptions options;
    options.headless = true;
    eng::Presentation::install(host.engine(), options);
    host.load("City");
    host.frames(2, kFrame);
}

void BM_CityFrameWithTheFarmGrowingSixteenSheep(benchmark::State& state)
{
    eng::TestHost host;
    startCity(host);
    const std::string file = CommonFarming::FILECOMMON;
    // One target shared by all the slots, ten hours ahead and so well past the three seconds
    // played before the timing.
    const std::string target = eng::DateTime::utcNow().addHours(10).toIsoUtcString();
    // Slots are keyed by index and saved before the farm opens, so that it can find them already
    // growing: for i = 3 the lock is saved as false under SlotSheepFarm3Lock, and the target and
    // the progress flag go under their own keys with 3 appended.
    for (int i = 0; i < ItemSheepFarm::kSlotCount; ++i) {
        const std::string s = std::to_string(i);
        eng::SaveFile::save("SlotSheepFarm" + s + "Lock", false, file);
        eng::SaveFile::save(ItemSheepFarm::kTimeTargetKey + s, target, file);
        eng::SaveFile::save(ItemSheepFarm::kProgressKey + s, true, file);
    }
    DialogFarm::Show(100);
    // Every slot shown one after the other, then the countdowns' steady ticking.
    host.advance(3.0, kFrame);
    for (auto _ : state) host.frame(kFrame);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CityFrameWithTheFarmGrowingSixteenSheep)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

void BM_CityFrameWithTheRaceRunning(benchmark::State& state)
{
    eng::TestHost host;
    startCity(host);
    DialogRaceCar* race = DialogRaceCar::ShowDialog();
    race->onStart();
    // Twelve seconds are 720 untimed frames, which get the race under way before the measuring
    // starts.
    host.advance(12.0, kFrame);
    for (auto _ : state) host.frame(kFrame);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CityFrameWithTheRaceRunning)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

} // namespace

// Frames per second of the City scene headless, with every site built at its highest level
// and stocks enough for every production cycle, against the 60 fps budget, in its first minutes
// and after hours of play; and the cost of a software-rendered frame of that town. The scene
// runs with the modules the program installs.
#include "CityScene.h"
#include "Game.h"
#include "Options.h"
#include "TownAtTop.h"

#include "economy/PlayerManager.h"

#include "platform/AudioMixer.h"
#include "platform/Log.h"
#include "platform/Presentation.h"
#include "platform/Renderer.h"
#include "platform/Texture.h"
#include "platform/headless/TestHost.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kBudgetFps = 60.0;

// The City as the program runs it headless: the sound list, texts, services and presentation
// installed the way the program installs them, then the scene loaded.
void loadCity(eng::TestHost& host, int width = 540, int height = 960)
{
    Options options;
    options.headless = true;
    options.dataDir = host.dataDir();
    options.screenWidth = width;
    options.screenHeight = height;
    installGameModules(host.engine(), options, false);
    host.load("City");
    host.frames(2, kFrame);
}

// Every site saved at its top level with stocks for every cycle, then the game started on it.
int startTownAtTop(eng::TestHost& host, int width = 540, int height = 960)
{
    eng::Log::setStderr(false);
    registerGameContent();
    const int sites = benchtown::saveTownAtTop(host);
    host.restart();
    loadCity(host, width, height);
    return sites;
}

void frameCounters(benchmark::State& state, int sites)
{
    state.counters["sites"] = sites;
    state.counters["hallLevel"] = PlayerManager::hallLevel;
    state.counters["sounds"] = eng::AudioMixer::current().soundsPlaying();
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // The share of a 60 fps frame that one frame takes: below 1 fits the budget.
    state.counters["budgetShare"] = benchmark::Counter(static_cast<double>(state.iterations()) / kBudgetFps,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_CityFrameEverySiteAtTop(benchmark::State& state)
{
    eng::TestHost host;
    const int sites = startTownAtTop(host);
    // Past the start-up work, into the steady rhythm of cycles and counters.
    host.advance(5.0, kFrame);
    for (auto _ : state) host.frame(kFrame);
    frameCounters(state, sites);
}
BENCHMARK(BM_CityFrameEverySiteAtTop)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// The same town's frame after hours of play (the argument): whatever piles up over a day of
// sounds, cars, ships and cycles shows here, and a frame must cost no more than in the first minutes.
void BM_CityFrameAfterHours(benchmark::State& state)
{
    eng::TestHost host;
    const int sites = startTownAtTop(host);
    host.advance(3600.0 * static_cast<double>(state.range(0)), kFrame);
    for (auto _ : state) host.frame(kFrame);
    frameCounters(state, sites);
}
BENCHMARK(BM_CityFrameAfterHours)->Arg(8)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// One software-rendered frame of the same town: world, ground and HUD. The game runs a frame
// between draws, so whatever a frame changes is drawn again.
void renderCity(benchmark::State& state, int width, int height)
{
    eng::TestHost host;
    startTownAtTop(host, width, height);
    host.advance(5.0, kFrame);
    eng::Presentation& presentation = *eng::Presentation::current();
    for (auto _ : state) {
        host.frame(kFrame);
        benchmark::DoNotOptimize(&presentation.renderOffscreen());
    }
}
// The first software frame of the town after it loads: every picture it shows decoded and
// copied at its drawn size.
void BM_CityFirstRender1280x720(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        {
            eng::TestHost host;
            startTownAtTop(host, 1280, 720);
            eng::Texture::releaseIdle(0);
            state.ResumeTiming();
            benchmark::DoNotOptimize(&eng::Presentation::current()->renderOffscreen());
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CityFirstRender1280x720)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_CityRender1280x720(benchmark::State& state) { renderCity(state, 1280, 720); }
BENCHMARK(BM_CityRender1280x720)->Unit(benchmark::kMillisecond)->MinTime(2.0);
// The phone's portrait screen, the program's default.
void BM_CityRender540x960(benchmark::State& state) { renderCity(state, 540, 960); }
BENCHMARK(BM_CityRender540x960)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

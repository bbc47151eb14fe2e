// Frames per second of the City scene headless, with every site built at its highest level
// and stocks enough for every production cycle, against the 60 fps budget; and the cost of a
// software-rendered frame of that town at 1280x720.
#include "CityScene.h"

#include "economy/BuildingBean.h"
#include "economy/PlayerManager.h"
#include "economy/Tutorial.h"
#include "economy/TutorialHud.h"

#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Presentation.h"
#include "platform/Renderer.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"
#include "platform/headless/TestHost.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kBudgetFps = 60.0;
constexpr int kPlenty = 1000000000;

void loadCity(eng::TestHost& host, int width = 540, int height = 960)
{
    eng::PresentationOptions options;
    options.headless = true;
    options.width = width;
    options.height = height;
    eng::Presentation::install(host.engine(), options);
    eng::Prefs::setInt(Tutorial::kPrefKey, TutorialHud::kStepCount);
    host.load("City");
    host.frames(2, kFrame);
}

// Saves every site at the last level of its price table, then starts the game again on it.
int buildEverySiteToTheTop(eng::TestHost& host, int width = 540, int height = 960)
{
    int sites = 0;
    for (BuildingBean* bean : host.scene().findObjectsOfType<BuildingBean>(true)) {
        eng::SaveFile::save<int>(bean->idBuilding, static_cast<int>(bean->listUpgrade.size()));
        ++sites;
    }
    // Stocks are written from the player's values when the game quits.
    for (int* stock : {&PlayerManager::coin, &PlayerManager::food, &PlayerManager::wood, &PlayerManager::woodboard,
                       &PlayerManager::stone, &PlayerManager::gold, &PlayerManager::bolt, &PlayerManager::oil})
        *stock = kPlenty;
    host.quit();
    host.shutdown();
    host.restart();
    loadCity(host, width, height);
    return sites;
}

void BM_CityFrameEverySiteAtTop(benchmark::State& state)
{
    eng::Log::setStderr(false);
    eng::Localization::current().load(HALLSTEAD_DATA_DIR "/lang");
    registerGameContent();
    eng::TestHost host;
    loadCity(host);
    const int sites = buildEverySiteToTheTop(host);
    // Past the start-up work, into the steady rhythm of cycles and counters.
    host.advance(5.0, kFrame);
    for (auto _ : state) host.frame(kFrame);
    state.counters["sites"] = sites;
    state.counters["hallLevel"] = PlayerManager::hallLevel;
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // The share of a 60 fps frame that one frame takes: below 1 fits the budget.
    state.counters["budgetShare"] = benchmark::Counter(static_cast<double>(state.iterations()) / kBudgetFps,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CityFrameEverySiteAtTop)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// One software-rendered frame of the same town: world, ground and HUD. The game runs a frame
// between draws, so whatever a frame changes is drawn again.
void renderCity(benchmark::State& state, int width, int height)
{
    eng::Log::setStderr(false);
    eng::Localization::current().load(HALLSTEAD_DATA_DIR "/lang");
    registerGameContent();
    eng::TestHost host;
    loadCity(host, width, height);
    buildEverySiteToTheTop(host, width, height);
    host.advance(5.0, kFrame);
    eng::Presentation& presentation = *eng::Presentation::current();
    for (auto _ : state) {
        host.frame(kFrame);
        benchmark::DoNotOptimize(&presentation.renderOffscreen());
    }
}
void BM_CityRender1280x720(benchmark::State& state) { renderCity(state, 1280, 720); }
BENCHMARK(BM_CityRender1280x720)->Unit(benchmark::kMillisecond)->MinTime(2.0);
// The phone's portrait screen, the program's default.
void BM_CityRender540x960(benchmark::State& state) { renderCity(state, 540, 960); }
BENCHMARK(BM_CityRender540x960)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

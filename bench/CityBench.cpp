// Frames per second of the City scene headless, with every site built at its highest level
// and stocks enough for every production cycle, against the 60 fps budget.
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
#include "platform/SaveFile.h"
#include "platform/Scene.h"
#include "platform/headless/TestHost.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kBudgetFps = 60.0;
constexpr int kPlenty = 1000000000;

void loadCity(eng::TestHost& host)
{
    eng::PresentationOptions options;
    options.headless = true;
    eng::Presentation::install(host.engine(), options);
    eng::Prefs::setInt(Tutorial::kPrefKey, TutorialHud::kStepCount);
    host.load("City");
    host.frames(2, kFrame);
}

// Saves every site at the last level of its price table, then starts the game again on it.
int buildEverySiteToTheTop(eng::TestHost& host)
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
    loadCity(host);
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

} // namespace

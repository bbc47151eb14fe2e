// Frames of the City scene headless with every lumber camp, mine and resource producer at its
// highest level, each camp with its full crew chopping its trees, beside the City benchmark.
#include "CityScene.h"

#include "buildings/LumberFactory.h"
#include "buildings/MineFactory.h"
#include "economy/BuildingBean.h"
#include "economy/PlayerManager.h"
#include "foundation/EventManager.h"

#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Presentation.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"
#include "platform/headless/TestHost.h"

#include <benchmark/benchmark.h>

#include <set>
#include <string>

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kPlenty = 1000000000;
const std::set<std::string> kTags = {"Lumber", "MineFactory", "BoltFactory", "SawHill", "Farming", "OilPumb"};

void loadCity(eng::TestHost& host)
{
    eng::PresentationOptions options;
    options.headless = true;
    eng::Presentation::install(host.engine(), options);
    host.load("City");
    host.frames(2, kFrame);
}

void BM_ResourceSitesAtTopWithFullCrews(benchmark::State& state)
{
    eng::Log::setStderr(false);
    eng::Localization::current().load(HALLSTEAD_DATA_DIR "/lang");
    registerGameContent();
    eng::TestHost host;
    loadCity(host);
    for (BuildingBean* bean : host.scene().findObjectsOfType<BuildingBean>(true))
        if (kTags.count(bean->gameObject()->tag()) != 0)
            eng::SaveFile::save<int>(bean->idBuilding, static_cast<int>(bean->listUpgrade.size()));
    eng::SaveFile::save<int>("CityHall", 10);
    for (int* stock : {&PlayerManager::coin, &PlayerManager::wood, &PlayerManager::stone})
        *stock = kPlenty;
    host.quit();
    host.shutdown();
    host.restart();
    loadCity(host);
    // Each refresh hires six more; a camp's crew is full at its row's machines.
    int workers = 0;
    int trees = 0;
    for (LumberFactory* camp : host.scene().findObjectsOfType<LumberFactory>()) {
        const int full = camp->buildingBean->currentRow()->machines;
        while (camp->workers->childCount() < full)
            EventManager::TriggerEvent(camp->buildingBean->idBuilding, nullptr, "", 0);
        workers += camp->workers->childCount();
        trees += camp->trees->childCount();
    }
    for (MineFactory* mine : host.scene().findObjectsOfType<MineFactory>()) workers += mine->workers->childCount();
    // Past the start-up work: crews walking and chopping, cycles paying.
    host.advance(10.0, kFrame);
    for (auto _ : state) host.frame(kFrame);
    state.counters["workers"] = workers;
    state.counters["trees"] = trees;
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ResourceSitesAtTopWithFullCrews)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

} // namespace

// Frames of the City scene headless with every site of every building kind at its highest
// level, the houses, high-rises and the school sending their cars onto the roads, beside the
// City benchmark.
#include "CityScene.h"

#include "buildings/House.h"
#include "city/Car.h"
#include "economy/BuildingBean.h"
#include "economy/PlayerManager.h"

#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Presentation.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"
#include "platform/headless/TestHost.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kPlenty = 1000000000;

void loadCity(eng::TestHost& host)
{
    eng::PresentationOptions options;
    options.headless = true;
    eng::Presentation::install(host.engine(), options);
    host.load("City");
    host.frames(2, kFrame);
}

void BM_CityFrameEveryKindAtTopWithCars(benchmark::State& state)
{
    eng::Log::setStderr(false);
    eng::Localization::current().load(HALLSTEAD_DATA_DIR "/lang");
    registerGameContent();
    eng::TestHost host;
    loadCity(host);
    for (BuildingBean* bean : host.scene().findObjectsOfType<BuildingBean>(true))
        eng::SaveFile::save<int>(bean->idBuilding, static_cast<int>(bean->listUpgrade.size()));
    for (int* stock : {&PlayerManager::coin, &PlayerManager::food, &PlayerManager::wood, &PlayerManager::woodboard,
                       &PlayerManager::stone, &PlayerManager::gold, &PlayerManager::bolt, &PlayerManager::oil})
        *stock = kPlenty;
    host.quit();
    host.shutdown();
    host.restart();
    loadCity(host);
    // A minute on: every house machine has sent its second car, the first ones still driving.
    host.advance(60.0, kFrame);
    int cars = 0;
    for (Car* car : host.scene().findObjectsOfType<Car>()) cars += car->isShip ? 0 : 1;
    for (auto _ : state) host.frame(kFrame);
    state.counters["houses"] = static_cast<double>(host.scene().findObjectsOfType<House>().size());
    state.counters["cars"] = cars;
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CityFrameEveryKindAtTopWithCars)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

} // namespace

// Frames of the City scene headless with the bank, the supermarket, the four shipyards and the
// car factory at their highest levels with a manager on the factory, their cars and ships out
// on the roads and sea lanes and the bank's booster run going, beside the City benchmark.
#include "CityScene.h"

#include "city/BankBoost.h"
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

#include <set>
#include <string>

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kPlenty = 1000000000;
const std::set<std::string> kTags = {"Bank", "SuperMarket", "SailboatFactory", "TrawlerFactory",
                                     "CruiseShipFactory", "CargoShipFactory", "CarFactory"};

void loadCity(eng::TestHost& host)
{
    eng::PresentationOptions options;
    options.headless = true;
    eng::Presentation::install(host.engine(), options);
    host.load("City");
    host.frames(2, kFrame);
}

void BM_MachineSitesAtTopWithVehiclesOut(benchmark::State& state)
{
    eng::Log::setStderr(false);
    eng::Localization::current().load(HALLSTEAD_DATA_DIR "/lang");
    registerGameContent();
    eng::TestHost host;
    loadCity(host);
    for (BuildingBean* bean : host.scene().findObjectsOfType<BuildingBean>(true)) {
        if (kTags.count(bean->gameObject()->tag()) == 0) continue;
        eng::SaveFile::save<int>(bean->idBuilding, static_cast<int>(bean->listUpgrade.size()));
        // A manager keeps the factory's four lines sending cars.
        if (bean->idBuilding == "CarFactory") eng::SaveFile::save<int>(bean->managerKey(), 1);
    }
    eng::SaveFile::save<int>("CityHall", 10);
    host.quit();
    host.shutdown();
    host.restart();
    loadCity(host);
    for (int* stock : {&PlayerManager::coin, &PlayerManager::wood, &PlayerManager::food, &PlayerManager::oil})
        *stock = kPlenty;
    // The fleets build up over a minute and a half of play, the booster run in the middle.
    host.advance(45.0, kFrame);
    for (BankBoost* boost : host.scene().findObjectsOfType<BankBoost>()) boost->onClick();
    host.advance(45.0, kFrame);
    int cars = 0;
    int ships = 0;
    for (const Car* c : host.scene().findObjectsOfType<Car>()) (c->isShip ? ships : cars) += 1;
    for (auto _ : state) host.frame(kFrame);
    state.counters["cars"] = cars;
    state.counters["ships"] = ships;
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MachineSitesAtTopWithVehiclesOut)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

} // namespace

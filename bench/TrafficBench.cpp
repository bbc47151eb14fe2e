// What the traffic adds to a headless frame of the City scene with every site at its highest
// level: the frame with no vehicles against the frame with 150 cars and 20 ships driving the
// road graph and the sea lanes, per frame and per vehicle (budget: under 5 us for them all).
#include "CityScene.h"

#include "city/Car.h"
#include "city/NoteRoad.h"
#include "city/TrafficScene.h"
#include "economy/BuildingBean.h"
#include "economy/PlayerManager.h"

#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Presentation.h"
#include "platform/Random.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"
#include "platform/headless/TestHost.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kCars = 150;
constexpr int kShips = 20;
constexpr int kMeasureFrames = 3000;
constexpr double kSettleSeconds = 120.0;

void startCity(eng::TestHost& host)
{
    eng::Presentation::install(host.engine(), {true});
    host.load("City");
    host.frames(2, kFrame);
}

// Every site saved at the top of its price table, the stocks full, the game started on it.
void topCity(eng::TestHost& host)
{
    startCity(host);
    for (BuildingBean* bean : host.scene().findObjectsOfType<BuildingBean>(true))
        eng::SaveFile::save<int>(bean->idBuilding, static_cast<int>(bean->listUpgrade.size()));
    for (int* stock : {&PlayerManager::coin, &PlayerManager::food, &PlayerManager::wood, &PlayerManager::woodboard,
                       &PlayerManager::stone, &PlayerManager::gold, &PlayerManager::bolt, &PlayerManager::oil})
        *stock = 1000000000;
    host.quit();
    host.shutdown();
    host.restart();
    startCity(host);
    // Into the town's own steady rhythm: its machines keep sending more vehicles for the first
    // minute and a half, and a frame measured before that would count their growth as traffic.
    host.advance(kSettleSeconds, kFrame);
}

// Vehicles sent from random nodes of the roads (cars) and of the sea lanes (ships), as the
// machines send them, living longer than the run; paying their coin every 5 s or not (house
// cars), so that what the payouts' floating texts and counters cost shows apart.
void sendTraffic(eng::TestHost& host, int cars, int ships, bool pay)
{
    std::vector<eng::GameObject*> land;
    std::vector<eng::GameObject*> sea;
    for (NoteRoad* node : host.scene().findObjectsOfType<NoteRoad>(false))
        (node->gameObject()->parent()->parent()->name() == "Sea" ? sea : land).push_back(node->gameObject());
    const auto send = [&](const std::string& path, const std::vector<eng::GameObject*>& nodes) {
        eng::GameObject* at = nodes[static_cast<std::size_t>(eng::Random::range(0, static_cast<int>(nodes.size())))];
        eng::GameObject* go = host.scene().instantiate(eng::Resources::loadTemplate(path), at->transform().position());
        Car* car = go->getComponent<Car>();
        car->target = at;
        car->play(pay, 1000000, 5);
    };
    const auto& carLooks = TrafficScene::carLooks();
    const auto& shipLooks = TrafficScene::shipLooks();
    for (int i = 0; i < cars; ++i) send("City/Car/" + carLooks[static_cast<std::size_t>(i) % carLooks.size()], land);
    for (int i = 0; i < ships; ++i) send("City/Ship/" + shipLooks[static_cast<std::size_t>(i) % shipLooks.size()], sea);
    // Into the steady rhythm: payouts, markers coming up, vehicles turning at nodes.
    host.advance(10.0, kFrame);
}

double microsPerFrame(eng::TestHost& host, int frames)
{
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) host.frame(kFrame);
    const auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::micro>(t1 - t0).count() / frames;
}

void BM_CityFrameWithTraffic(benchmark::State& state)
{
    eng::Log::setStderr(false);
    eng::Localization::current().load(HALLSTEAD_DATA_DIR "/lang");
    registerGameContent();
    PlayerManager::car = 0;
    PlayerManager::ship = 0;
    eng::TestHost host;
    topCity(host);
    const int vehicles = static_cast<int>(state.range(0));
    // The same city without and with the traffic, measured back to back.
    const double before = microsPerFrame(host, kMeasureFrames);
    sendTraffic(host, vehicles * kCars / (kCars + kShips), vehicles * kShips / (kCars + kShips), state.range(1) != 0);
    const double after = microsPerFrame(host, kMeasureFrames);
    for (auto _ : state) host.frame(kFrame);
    state.counters["vehicles"] = PlayerManager::car + PlayerManager::ship;
    state.counters["frameUsNoTraffic"] = before;
    state.counters["frameUsTraffic"] = after;
    state.counters["addedUsPerFrame"] = after - before;
    state.counters["addedNsPerVehicle"] = vehicles > 0 ? (after - before) * 1000.0 / vehicles : 0.0;
}
// Arguments: vehicles, whether they pay.
BENCHMARK(BM_CityFrameWithTraffic)
    ->Args({0, 1})
    ->Args({kCars + kShips, 1})
    ->Args({kCars + kShips, 0})
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(1.0);

} // namespace

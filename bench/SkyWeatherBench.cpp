// Per-frame cost of the city's ambient life: the depth order of many world sprites, still
// and moving (a re-order walks only the objects whose height changed), and the City scene in
// the thick of a shower with a plane and a balloon crossing.
#include "CityScene.h"

#include "city/BaloonSwamp.h"
#include "city/OrderSpriteAuto.h"
#include "city/PlaneSwamp.h"
#include "city/Weather.h"

#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Presentation.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/headless/TestHost.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Objects like a car with a body, a shadow and a load, each ordered by its height every half
// second; `moving` of them change height every frame.
void orderedSprites(benchmark::State& state, bool moving)
{
    eng::Log::setStderr(false);
    const int count = static_cast<int>(state.range(0));
    eng::TestHost host;
    std::vector<eng::GameObject*> objects;
    host.load([&](eng::Scene& s) {
        for (int i = 0; i < count; ++i) {
            eng::GameObject* go = s.createObject("Car");
            go->transform().setPosition({static_cast<float>(i % 40) * 0.4f - 8.0f, static_cast<float>(i / 40) * 0.3f - 8.0f, 0.0f});
            go->addComponent<eng::SpriteRenderer>();
            s.createObject("shadow", go)->addComponent<eng::SpriteRenderer>();
            s.createObject("Load", go)->addComponent<eng::SpriteRenderer>();
            go->addComponent<OrderSpriteAuto>()->updateByTime = 0.5f;
            objects.push_back(go);
        }
    });
    host.frames(2, kFrame);
    float dy = 0.0f;
    for (auto _ : state) {
        if (moving) {
            dy += 0.003f;
            for (eng::GameObject* go : objects) {
                eng::Vec3 p = go->transform().localPosition();
                p.y += 0.003f;
                go->transform().setLocalPosition(p);
            }
        }
        host.frame(kFrame);
    }
    state.counters["objects"] = count;
    state.counters["perObject_ns"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    (void)dy;
}

void BM_DepthOrderStill(benchmark::State& state) { orderedSprites(state, false); }
void BM_DepthOrderMoving(benchmark::State& state) { orderedSprites(state, true); }
BENCHMARK(BM_DepthOrderStill)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DepthOrderMoving)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Every draw the lowest of its range: a plane at once, a shower at once.
class LowestDraws : public eng::RandomSource {
public:
    int rangeInt(int lo, int) override { return lo; }
    float rangeFloat(float lo, float) override { return lo; }
};

void BM_CityFrameInAShowerWithSkyTraffic(benchmark::State& state)
{
    eng::Log::setStderr(false);
    eng::Localization::current().load(HALLSTEAD_DATA_DIR "/lang");
    registerGameContent();
    LowestDraws draws;
    eng::TestHost host;
    eng::PresentationOptions options;
    options.headless = true;
    eng::Presentation::install(host.engine(), options);
    host.load("City");
    host.frames(2, kFrame);
    Weather* weather = host.scene().findObjectsOfType<Weather>().front();
    PlaneSwamp* planes = host.scene().findObjectsOfType<PlaneSwamp>().front();
    BaloonSwamp* balloons = host.scene().findObjectsOfType<BaloonSwamp>().front();
    // Keeps the sky busy: a plane and a balloon every 30 s, and a five-step shower at all times.
    auto keepBusy = [&](int frame) {
        if (!weather->isShowerRunning()) weather->startShower(5);
        if (frame % 1800 != 0) return;
        eng::Random::setSource(&draws);
        planes->check();
        eng::Random::setSource(nullptr);
        balloons->spawn();
    };
    int frame = 0;
    for (; frame < 60 * 45; ++frame) {
        keepBusy(frame);
        host.frame(kFrame);
    }
    const int drops = weather->rain1->particleCount();
    for (auto _ : state) {
        keepBusy(frame++);
        host.frame(kFrame);
    }
    state.counters["dropsAtStart"] = drops;
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CityFrameInAShowerWithSkyTraffic)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

} // namespace

// Frame cost of the scene runtime: objects with a per-frame step and a running routine each.
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Routine.h"
#include "platform/Scene.h"
#include "platform/headless/TestHost.h"

#include <benchmark/benchmark.h>

namespace {

class Spinner : public eng::Component {
public:
    float angle = 0.0f;
    int ticks = 0;
    // Never finishes: each pass sleeps for the period and then counts one tick, so the routine
    // stays alive for the whole run.
    eng::Routine pulse(double period) {
        for (;;) {
            co_await eng::waitSeconds(period);
            ++ticks;
        }
    }

protected:
    // Periods run from 0.5 to 1.1 seconds by the handle's index, which spreads the wake-ups over
    // different frames: index 9 gives 9 % 7 = 2, so 0.7 seconds.
    void start() override { startRoutine(pulse(0.5 + (handleId().index % 7) * 0.1)); }
    void update() override {
        angle += 1.0f;
        transform().setLocalRotationZ(angle);
    }
};

void BM_SceneFrame(benchmark::State& state) {
    eng::Log::setStderr(false);
    const int count = static_cast<int>(state.range(0));
    eng::TestHost host;
    host.load([count](eng::Scene& s) {
        eng::GameObject* root = s.createObject("Root");
        for (int i = 0; i < count; ++i) {
            eng::GameObject* g = s.createObject("Obj" + std::to_string(i), root);
            // A grid 50 wide: i = 120 lands at x 20, y 2.
            g->transform().setLocalPosition({static_cast<float>(i % 50), static_cast<float>(i / 50), 0});
            g->addComponent<Spinner>();
        }
    });
    // One frame outside the timing keeps first-frame work out of the result.
    host.frame();
    for (auto _ : state) host.frame();
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["routines"] = static_cast<double>(host.scene().routineCount());
}
BENCHMARK(BM_SceneFrame)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace

// The program: starts the City scene in a window, or headless on a simulated clock.
#include "CityScene.h"
#include "Options.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/headless/TestHost.h"

#include <csignal>
#include <cstdio>
#include <iostream>
#include <random>

namespace {
volatile std::sig_atomic_t g_stop = 0;
void onSignal(int) { g_stop = 1; }

// Headless with --seconds: frames of 1/60 s on simulated clocks, as fast as possible.
int runSimulated(const Options& o) {
    eng::TestHost host(o.dataDir, o.seed);
    if (!host.load("City")) return 1;
    const double frame = 1.0 / 60.0;
    const double total = *o.seconds;
    double done = 0.0;
    while (done + 1e-9 < total && !host.engine().quitRequested() && !g_stop) {
        host.frames(1, frame);
        done += frame;
    }
    host.shutdown();
    return 0;
}

// Headless without --seconds: real clocks at the target rate until quit or a signal.
int runRealHeadless(const Options& o) {
    eng::EngineConfig cfg;
    cfg.dataDir = o.dataDir;
    cfg.seed = o.seed;
    eng::Engine engine(cfg);
    if (!engine.loadScene("City")) return 1;
    while (!engine.quitRequested() && !g_stop) {
        const double start = engine.clock().monotonicSeconds();
        engine.frame();
        const int fps = eng::Time::targetFrameRate() > 0 ? eng::Time::targetFrameRate() : 60;
        const double left = 1.0 / fps - (engine.clock().monotonicSeconds() - start);
        if (left > 0) engine.clock().sleepFor(left);
    }
    engine.shutdown();
    return 0;
}
} // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto opts = parseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!opts) {
        std::cerr << "hallstead: " << error << "\n" << usageText();
        return 2;
    }
    if (opts->help) {
        std::cout << usageText();
        return 0;
    }
    Options o = *opts;
    if (!o.seedGiven) o.seed = std::random_device{}();
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

    registerGameContent();
    if (!o.headless) {
        eng::Log::info("No window backend in this build; running headless");
        o.headless = true;
    }
    return o.seconds ? runSimulated(o) : runRealHeadless(o);
}

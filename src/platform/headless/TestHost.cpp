/*
 * Builds, ends and rebuilds an engine over one data folder and one simulated clock, which both
 * outlive it. After shutdown() or crash(), restart() must come before anything that uses the
 * engine, such as load() or frames().
 */
#include "platform/headless/TestHost.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <unistd.h>

namespace eng {

namespace {
std::string makeTempDir() {
    static std::atomic<int> counter{0};
    const auto base = std::filesystem::temp_directory_path() /
                      ("hallstead-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Clears what an earlier process with the same id may have left.
    std::filesystem::remove_all(base);
    std::filesystem::create_directories(base);
    return base.string();
}
} // namespace

TestHost::TestHost(std::string dataDir, std::uint64_t seed) : dataDir_(std::move(dataDir)), seed_(seed) {
    if (dataDir_.empty()) {
        dataDir_ = makeTempDir();
        ownsDir_ = true;
    }
    restart();
}

TestHost::~TestHost() {
    engine_.reset();
    if (ownsDir_) {
        // The error_code form reports failure without throwing, which a destructor must not do.
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
}

void TestHost::restart() {
    // The old engine goes first, so two never share the folder and clock.
    engine_.reset();
    EngineConfig cfg;
    cfg.clock = &clock_;
    cfg.dataDir = dataDir_;
    cfg.seed = seed_;
    engine_ = std::make_unique<Engine>(cfg);
    nextFrameAt_ = clock_.monotonicSeconds();
}

void TestHost::shutdown() {
    if (engine_) engine_->shutdown();
    engine_.reset();
}

void TestHost::crash() {
    if (engine_) engine_->simulateCrash();
    engine_.reset();
}

void TestHost::startWallAtLatestMoment() {
    const std::optional<std::int64_t> latest = engine_->savedLatestMoment();
    const std::int64_t offset = clock_.utcOffsetMicros();
    std::int64_t utc = 0;
    if (!latest || __builtin_sub_overflow(clock_.wallMicros(), offset, &utc) || *latest <= utc) return;
    std::int64_t wall = 0;
    // The saved moment is UTC, so the offset is added back; a sum beyond 64 bits stops at the end
    // it overflowed towards.
    clock_.setWallMicros(__builtin_add_overflow(*latest, offset, &wall) ? (offset > 0 ? INT64_MAX : INT64_MIN) : wall);
}

void TestHost::load(const SceneBuilder& builder, const std::string& name) { engine_->loadScene(builder, name); }

bool TestHost::load(const std::string& sceneName) { return engine_->loadScene(sceneName); }

void TestHost::frames(int count, double frameSeconds) {
    for (int i = 0; i < count; ++i) {
        nextFrameAt_ += frameSeconds;
        const double now = clock_.monotonicSeconds();
        // With 0.02 s frames, work that slept 0.05 s leaves the next target behind: the clock
        // stays and the schedule restarts from now.
        if (now < nextFrameAt_) clock_.advance(nextFrameAt_ - now);
        else nextFrameAt_ = now;
        engine_->frame();
    }
}

void TestHost::advance(double seconds, double frameSeconds) {
    // Rounds to whole frames: 0.05 s at 0.02 s is 3 frames, and 0.001 s still runs one.
    const long long n = static_cast<long long>(seconds / frameSeconds + 0.5);
    frames(static_cast<int>(n < 1 ? 1 : n), frameSeconds);
}

} // namespace eng

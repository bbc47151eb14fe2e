#include "platform/JobBatch.h"

#include <algorithm>
#include <system_error>

#if defined(__linux__)
#include <sched.h>
#endif

namespace eng {

JobBatch::JobBatch(std::size_t count, std::function<void(std::size_t)> run, unsigned threads)
    : count_(count), run_(std::move(run)), state_(std::make_unique<std::atomic<int>[]>(count)) {
    for (std::size_t i = 0; i < count_; ++i) state_[i].store(kWaiting, std::memory_order_relaxed);
    const std::size_t workers = std::min<std::size_t>(threads, count_);
    threads_.reserve(workers);
    try {
        for (std::size_t i = 0; i < workers; ++i) threads_.emplace_back([this] { work(); });
    } catch (const std::system_error&) {
        // No more threads now: those made, and the owner as it waits, do the rest.
    }
}

JobBatch::~JobBatch() { finish(); }

unsigned JobBatch::defaultThreads() {
    // The cores this process may run on (fewer than the machine's when it is pinned): more
    // workers than that only share them, and the picture the frame waits for comes later.
    unsigned cores = std::thread::hardware_concurrency();
#if defined(__linux__)
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) cores = static_cast<unsigned>(CPU_COUNT(&set));
#endif
    return std::clamp(cores, 1u, kMostThreads);
}

bool JobBatch::tryRun(std::size_t i) {
    int expected = kWaiting;
    if (!state_[i].compare_exchange_strong(expected, kRunning, std::memory_order_acquire)) return false;
    run_(i);
    state_[i].store(kDone, std::memory_order_release);
    state_[i].notify_all();
    return true;
}

void JobBatch::work() {
    for (std::size_t i = next_++; i < count_; i = next_++) tryRun(i);
}

void JobBatch::waitFor(std::size_t i) {
    if (i >= count_ || tryRun(i)) return;
    for (int s = state_[i].load(std::memory_order_acquire); s != kDone; s = state_[i].load(std::memory_order_acquire))
        state_[i].wait(s, std::memory_order_acquire);
}

void JobBatch::finish() {
    // Jobs no worker reached (when threads could not be made) are done here.
    for (std::size_t i = 0; i < count_; ++i) tryRun(i);
    for (std::thread& t : threads_)
        if (t.joinable()) t.join();
    threads_.clear();
    for (std::size_t i = 0; i < count_; ++i) waitFor(i);
}

} // namespace eng

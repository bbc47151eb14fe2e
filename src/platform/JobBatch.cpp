#include "platform/JobBatch.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

#if defined(__linux__)
#include <sched.h>
#endif

namespace eng {

// The program's workers. Each waits for a place in a batch, works through that batch's jobs and
// waits again. They live as long as the program: the pool is never destroyed, so a worker
// parked at exit touches nothing that went away.
class WorkerPool {
public:
    static WorkerPool& shared() {
        static auto* pool = new WorkerPool;
        return *pool;
    }

    // `workers` places in the batch for workers to take (as many as there are, one each).
    void lend(JobBatch& batch, unsigned workers) {
        if (workers == 0) return;
        grow(workers);
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            for (unsigned i = 0; i < workers; ++i) places_.push_back(&batch);
            batch.lent_ += workers;
        }
        if (workers == 1) wake_.notify_one();
        else wake_.notify_all();
    }

    // Takes back the batch's places no worker took, and waits for the workers in it to leave.
    void recall(JobBatch& batch) {
        std::unique_lock<std::mutex> lock(mutex_);
        const auto before = places_.size();
        std::erase(places_, &batch);
        batch.lent_ -= static_cast<unsigned>(before - places_.size());
        left_.wait(lock, [&] { return batch.lent_ == 0; });
    }

    // At least `threads` workers. The caller makes them all: a worker making others would hold
    // them all back when the system first gives it no core (a new thread may wait a few
    // milliseconds behind a busy one on its core), and making one takes some 50 us.
    void grow(unsigned threads) {
        const std::lock_guard<std::mutex> lock(mutex_);
        for (; threads_ < threads; ++threads_) {
            try {
                std::thread([this] { work(); }).detach();
            } catch (const std::system_error&) {
                // No more threads now: those there are, and the owner as it waits, do the jobs.
                break;
            }
        }
    }

private:
    void work() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return !places_.empty(); });
            JobBatch* batch = places_.front();
            places_.pop_front();
            lock.unlock();
            batch->work();
            lock.lock();
            // The owner may end the batch as soon as the last worker has left it.
            if (--batch->lent_ == 0) left_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable left_;
    std::deque<JobBatch*> places_;
    unsigned threads_ = 0;
};

JobBatch::JobBatch(std::size_t count, std::function<void(std::size_t)> run, unsigned threads)
    : count_(count), run_(std::move(run)), state_(std::make_unique<std::atomic<int>[]>(count)) {
    for (std::size_t i = 0; i < count_; ++i) state_[i].store(kWaiting, std::memory_order_relaxed);
    WorkerPool::shared().lend(*this, static_cast<unsigned>(std::min<std::size_t>(threads, count_)));
}

JobBatch::~JobBatch() { finish(); }

void JobBatch::prepareWorkers(unsigned threads) { WorkerPool::shared().grow(std::min(threads, kMostThreads)); }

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
    if (finished_) return;
    finished_ = true;
    // Jobs no worker reached are done here.
    for (std::size_t i = 0; i < count_; ++i) tryRun(i);
    WorkerPool::shared().recall(*this);
    for (std::size_t i = 0; i < count_; ++i) waitFor(i);
}

} // namespace eng

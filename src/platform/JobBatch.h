// Numbered jobs run side by side on worker threads, taken in the order of their numbers, while
// the owner goes on: it can wait for one job (doing it itself when no worker has begun it),
// and finish() waits for them all. A job must touch nothing another job or the owner touches
// meanwhile. The workers are the program's own pool, made once (by one another, not by the
// owner) and lent to batch after batch; two batches at once share them, the later one's jobs
// taken as workers come free of the earlier's.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>

namespace eng {

class JobBatch {
public:
    // Starts `count` jobs on up to `threads` workers (fewer when there are fewer jobs; none when
    // threads cannot be made, and then waitFor and finish do the jobs).
    JobBatch(std::size_t count, std::function<void(std::size_t)> run, unsigned threads);
    ~JobBatch();
    JobBatch(const JobBatch&) = delete;
    JobBatch& operator=(const JobBatch&) = delete;

    std::size_t size() const { return count_; }
    // Job i is done when this returns.
    void waitFor(std::size_t i);
    // Every job is done and no worker touches the batch any more when this returns.
    void finish();

    // The workers a batch of a frame's pictures uses: one for each core the process may run
    // on, up to kMostThreads (the owner waits for most of a frame's batch, so it leaves its
    // core to them).
    static unsigned defaultThreads();
    static constexpr unsigned kMostThreads = 16;
    // Makes the pool's workers now (in the background), so that the first batch finds them.
    static void prepareWorkers(unsigned threads);

private:
    friend class WorkerPool;
    enum : int { kWaiting = 0, kRunning = 1, kDone = 2 };
    // Runs job i unless someone else has begun it.
    bool tryRun(std::size_t i);
    void work();

    std::size_t count_ = 0;
    std::function<void(std::size_t)> run_;
    std::unique_ptr<std::atomic<int>[]> state_;
    std::atomic<std::size_t> next_{0};
    // Workers lent to the batch that have not left it yet (guarded by the pool's lock).
    unsigned lent_ = 0;
    bool finished_ = false;
};

} // namespace eng

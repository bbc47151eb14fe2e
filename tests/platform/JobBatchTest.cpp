// Jobs run side by side each exactly once; the owner that waits for one finds it done, doing
// it itself where no worker has begun it, and finish leaves none undone.
#include "platform/JobBatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#endif

namespace {

TEST(JobBatch, EveryJobRunsOnceAndIsDoneWhenWaitedFor) {
    struct Case {
        std::size_t jobs;
        unsigned threads;
    };
    // No thread at all leaves every job to the owner.
    const Case cases[] = {{0, 4}, {1, 0}, {1, 4}, {40, 0}, {40, 1}, {40, 3}, {200, 8}};
    for (const Case& c : cases) {
        auto runs = std::make_unique<std::atomic<int>[]>(c.jobs);
        std::vector<int> results(c.jobs, 0);
        eng::JobBatch batch(c.jobs, [&](std::size_t i) {
            runs[i].fetch_add(1);
            results[i] = static_cast<int>(i) * 3 + 1;
        }, c.threads);
        EXPECT_EQ(batch.size(), c.jobs);
        // Waited for out of order, the last first: each is complete when the wait returns.
        for (std::size_t k = 0; k < c.jobs; k += 7) {
            const std::size_t i = c.jobs - 1 - k;
            batch.waitFor(i);
            EXPECT_EQ(results[i], static_cast<int>(i) * 3 + 1) << c.jobs << " jobs, " << c.threads << " threads, job " << i;
        }
        batch.waitFor(c.jobs + 5);
        batch.finish();
        batch.finish();
        for (std::size_t i = 0; i < c.jobs; ++i) {
            EXPECT_EQ(runs[i].load(), 1) << c.jobs << " jobs, " << c.threads << " threads, job " << i;
            EXPECT_EQ(results[i], static_cast<int>(i) * 3 + 1);
        }
    }
}

// A batch takes a worker for each core the process may run on: a process pinned to fewer cores
// than the machine has takes fewer, and none takes more than the cap.
TEST(JobBatch, TakesAWorkerForEachCoreItMayRunOn) {
    EXPECT_GE(eng::JobBatch::defaultThreads(), 1u);
    EXPECT_LE(eng::JobBatch::defaultThreads(), eng::JobBatch::kMostThreads);
#if defined(__linux__)
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    EXPECT_EQ(eng::JobBatch::defaultThreads(), std::min<unsigned>(static_cast<unsigned>(CPU_COUNT(&all)), eng::JobBatch::kMostThreads));
    // The first two cores this one may use (one when it has only one).
    cpu_set_t two;
    CPU_ZERO(&two);
    int kept = 0;
    for (int cpu = 0; cpu < CPU_SETSIZE && kept < 2; ++cpu)
        if (CPU_ISSET(cpu, &all)) {
            CPU_SET(cpu, &two);
            ++kept;
        }
    ASSERT_EQ(sched_setaffinity(0, sizeof two, &two), 0);
    EXPECT_EQ(eng::JobBatch::defaultThreads(), static_cast<unsigned>(kept));
    ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
#endif
}

} // namespace

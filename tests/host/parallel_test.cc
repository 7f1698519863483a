// The passes shared over threads: every index once, with any thread count an override gives;
// a pass started inside a pass runs on its caller's thread; parts never smaller than asked.
#include "host/parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace quillet {
namespace {

// Pins how work is shared over threads, with ParallelThreadsOverride fixing the thread count so
// that results don't depend on the machine's processors. ParallelFor and RunBoth are judged
// through atomic counters, since their callbacks may run at the same time, and PartsFor through
// plain arithmetic.
TEST(ParallelTest, EveryIndexOnceWithAnyThreadCount) {
  for (const unsigned threads : {1u, 3u, 4u}) {
    const ParallelThreadsOverride override(threads);
    EXPECT_EQ(ParallelThreads(), threads);
    for (const std::size_t count : {0u, 1u, 2u, 9u, 1000u}) {
      std::vector<std::atomic<int>> calls(count);
      ParallelFor(count, [&](std::size_t i) { ++calls[i]; });
      for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(calls[i], 1) << threads << " " << i;
    }
  }
}

TEST(ParallelTest, APassInsideAPassRunsOnItsCallersThread) {
  const ParallelThreadsOverride override(4);
  std::atomic<int> inner_elsewhere{0};
  std::atomic<int> inner_calls{0};
  ParallelFor(8, [&](std::size_t) {
    const std::thread::id caller = std::this_thread::get_id();
    // The inner pass must stay on this thread although four are allowed.
    ParallelFor(5, [&](std::size_t) {
      ++inner_calls;
      if (std::this_thread::get_id() != caller) ++inner_elsewhere;
    });
  });
  // 8 outer calls times 5 inner calls.
  EXPECT_EQ(inner_calls.load(), 40);
  EXPECT_EQ(inner_elsewhere.load(), 0);
}

TEST(ParallelTest, BothRunAndAThrowReachesTheCaller) {
  const ParallelThreadsOverride override(2);
  std::atomic<int> ran{0};
  RunBoth([&] { ++ran; }, [&] { ++ran; });
  EXPECT_EQ(ran.load(), 2);
  EXPECT_THROW(RunBoth([] {}, [] { throw std::runtime_error("write failed"); }),
               std::runtime_error);
}

TEST(ParallelTest, PartsAreOnePerThreadAndNoneTooSmall) {
  const ParallelThreadsOverride override(4);
  // 100000 / 8192 gives 12 whole parts, capped at the 4 threads; 20000 / 8192 gives 2, below the
  // cap. Too little work, even none, still makes one part.
  EXPECT_EQ(PartsFor(100000, 8192), 4u);
  EXPECT_EQ(PartsFor(20000, 8192), 2u);
  EXPECT_EQ(PartsFor(100, 8192), 1u);
  EXPECT_EQ(PartsFor(0, 8192), 1u);
  // The newer override wins while the outer one is still alive.
  const ParallelThreadsOverride one(1);
  EXPECT_EQ(PartsFor(100000, 8192), 1u);
}

}  // namespace
}  // namespace quillet

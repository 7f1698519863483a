// The worker pool: every index of a run is called once, on the pool's threads and the caller's,
// run after run; a call that throws ends the run with that exception.
#include "host/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace quillet {
namespace {

using namespace std::chrono_literals;

TEST(WorkerPoolTest, EveryIndexOnceInEveryRun) {
  for (const unsigned threads : {1u, 2u, 4u}) {
    WorkerPool pool(threads);
    for (const std::size_t count : {0u, 1u, 7u, 5000u, 3u}) {
      std::vector<std::atomic<int>> calls(count);
      pool.Run(count, [&](std::size_t i, unsigned thread) {
        ++calls[i];
        ASSERT_LT(thread, threads);
      });
      for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(calls[i], 1) << threads << " " << i;
    }
  }
}

TEST(WorkerPoolTest, AThrowingCallEndsTheRunWithItsException) {
  WorkerPool pool(3);
  // The caller's first call waits until one of the pool's own threads has taken a call, which
  // throws: the exception crosses from that thread to the caller.
  std::atomic<bool> thrown{false};
  EXPECT_THROW(pool.Run(100,
                        [&](std::size_t, unsigned thread) {
                          if (thread != 0) {
                            thrown = true;
                            throw std::runtime_error("read failed");
                          }
                          const auto until = std::chrono::steady_clock::now() + 20s;
                          while (!thrown && std::chrono::steady_clock::now() < until) {
                            std::this_thread::yield();
                          }
                        }),
               std::runtime_error);
  EXPECT_TRUE(thrown);
  // The pool serves the next run whole.
  std::atomic<int> next{0};
  pool.Run(100, [&](std::size_t, unsigned) { ++next; });
  EXPECT_EQ(next.load(), 100);
}

// Waits until `flag` is set (20 s at most).
void AwaitFlag(const std::atomic<bool>& flag) {
  const auto until = std::chrono::steady_clock::now() + 20s;
  while (!flag && std::chrono::steady_clock::now() < until) std::this_thread::yield();
}

TEST(WorkerPoolTest, AfterAThrowNoFurtherCallBegins) {
  const unsigned threads = 3;
  WorkerPool pool(threads);
  std::atomic<bool> thrown{false};
  std::atomic<int> begun_after{0};
  EXPECT_THROW(pool.Run(1000,
                        [&](std::size_t i, unsigned) {
                          if (thrown) ++begun_after;
                          if (i == 0) {
                            thrown = true;
                            throw std::runtime_error("read failed");
                          }
                          std::this_thread::sleep_for(100us);
                        }),
               std::runtime_error);
  // Only a call whose index was taken just before the throw may begin after it.
  EXPECT_LT(begun_after.load(), static_cast<int>(threads));
}

TEST(WorkerPoolTest, TheFirstExceptionIsTheOneRethrown) {
  WorkerPool pool(3);
  std::atomic<bool> caller_busy{false};
  std::atomic<bool> thrown{false};
  // One of the pool's own threads throws first, while the caller's call waits; the caller's
  // throws well after it.
  try {
    pool.Run(100, [&](std::size_t, unsigned thread) {
      if (thread == 0) {
        caller_busy = true;
        AwaitFlag(thrown);
        std::this_thread::sleep_for(200ms);
        throw std::runtime_error("second");
      }
      AwaitFlag(caller_busy);
      if (!thrown.exchange(true)) throw std::runtime_error("first");
    });
    ADD_FAILURE() << "nothing was thrown";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "first");
  }
}

}  // namespace
}  // namespace quillet

// A small pool of threads that share the calls of one task over a range of indices with the
// thread that hands the task out.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace quillet {

class WorkerPool {
 public:
  /// The task of one run: called with an index and the number of the thread that calls it
  /// (0 for the thread that runs the pool, 1 to Threads() - 1 for the pool's own).
  using Task = std::function<void(std::size_t index, unsigned thread)>;

  /// A pool of `threads` threads in all, the caller's included; its own start at the first run.
  explicit WorkerPool(unsigned threads);
  /// Ends and joins the pool's threads.
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  /// The threads that share a run, the caller's included.
  unsigned Threads() const { return threads_; }

  /// Calls task(i, thread) once for every i below `count`, on the pool's threads and the
  /// caller's, and returns once every call has returned. When a call throws, the calls not yet
  /// begun are left out and the first exception is thrown here. While the caller waits for the
  /// pool's threads, it calls `waiting` (when given) every kWaitingEvery.
  void Run(std::size_t count, const Task& task, const std::function<void()>& waiting = {});

  /// How often a waiting caller calls Run's `waiting`.
  static constexpr std::chrono::milliseconds kWaitingEvery{10};

  /// The threads a pool may use on this machine: the processors this process may run on, at
  /// most `at_most`.
  static unsigned ThreadsForThisMachine(unsigned at_most);

 private:
  // Takes indices of the current run until none is left.
  void Work(unsigned thread);
  // The loop of one of the pool's own threads.
  void Serve(unsigned thread);

  const unsigned threads_;
  std::vector<std::thread> own_;
  std::mutex mutex_;
  std::condition_variable start_;
  std::condition_variable done_;
  std::size_t run_ = 0;  // counts the runs handed out, so a thread knows a new one
  unsigned busy_ = 0;    // the pool's own threads still in the current run
  bool stopping_ = false;
  const Task* task_ = nullptr;
  std::size_t count_ = 0;
  std::atomic<std::size_t> next_{0};
  std::exception_ptr failure_;
};

}  // namespace quillet

/*
 * Spreads the indices of one run over the caller and the pool's own threads. Run publishes the
 * task under the mutex, then everyone claims indices from the atomic next_ until none is left. The
 * last pool thread to finish brings busy_ to 0, which lets Run return or rethrow.
 */
#include "host/worker_pool.h"

#include <algorithm>

#if defined(__linux__)
#include <sched.h>
#endif

namespace quillet {

WorkerPool::WorkerPool(unsigned threads) : threads_(std::max(1u, threads)) {}

WorkerPool::~WorkerPool() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  start_.notify_all();
  for (std::thread& thread : own_) thread.join();
}

void WorkerPool::Run(std::size_t count, const Task& task, const std::function<void()>& waiting) {
  if (count == 0) return;
  if (threads_ == 1 || count == 1) {
    for (std::size_t i = 0; i < count; ++i) task(i, 0);
    return;
  }
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    task_ = &task;
    count_ = count;
    next_.store(0);
    failure_ = nullptr;
    // Every pool thread checks out of every run, even one that got no index: with threads_ 4,
    // busy_ starts at 3.
    busy_ = threads_ - 1;
    ++run_;
  }
  // The pool's own threads start with its first run, so that a pool never used costs none.
  if (own_.empty()) {
    for (unsigned t = 1; t < threads_; ++t) own_.emplace_back([this, t] { Serve(t); });
  } else {
    start_.notify_all();
  }
  Work(0);
  std::unique_lock<std::mutex> lock(mutex_);
  const auto all_done = [this] { return busy_ == 0; };
  if (!waiting) done_.wait(lock, all_done);
  // Without `waiting`, all_done already holds here and the loop body never runs.
  while (!done_.wait_for(lock, kWaitingEvery, all_done)) {
    // Finishing threads need the mutex to lower busy_, so it is free during the callback.
    lock.unlock();
    waiting();
    lock.lock();
  }
  task_ = nullptr;
  if (failure_) std::rethrow_exception(failure_);
}

unsigned WorkerPool::ThreadsForThisMachine(unsigned at_most) {
  unsigned count = 0;
#if defined(__linux__)
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) count = static_cast<unsigned>(CPU_COUNT(&set));
#endif
  // hardware_concurrency may also give 0; the clamp then makes it 1.
  if (count == 0) count = std::thread::hardware_concurrency();
  return std::clamp(count, 1u, std::max(1u, at_most));
}

void WorkerPool::Work(unsigned thread) {
  for (std::size_t i; (i = next_.fetch_add(1)) < count_;) {
    try {
      (*task_)(i, thread);
    } catch (...) {
      const std::lock_guard<std::mutex> lock(mutex_);
      if (!failure_) failure_ = std::current_exception();
      next_.store(count_);  // the calls not yet begun are left out
    }
  }
}

void WorkerPool::Serve(unsigned thread) {
  // run_ is already 1 when the first threads start, so they need no notification.
  std::size_t seen = 0;
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(mutex_);
      start_.wait(lock, [&] { return stopping_ || run_ != seen; });
      if (stopping_) return;
      seen = run_;
    }
    Work(thread);
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      if (--busy_ == 0) done_.notify_one();
    }
  }
}

}  // namespace quillet

#include "host/parallel.h"

#include <algorithm>
#include <memory>

#include "host/worker_pool.h"

namespace quillet {
namespace {

constexpr unsigned kMostThreads = 4;

// The thread count an override asks for; 0 when none is in force.
unsigned overridden = 0;

// True on a thread while it runs a call of ParallelFor.
thread_local bool in_task = false;

// The pool of the passes: made at the first pass, again when an override changes its size.
WorkerPool& Pool() {
  static std::unique_ptr<WorkerPool> pool;
  const unsigned wanted = ParallelThreads();
  if (pool == nullptr || pool->Threads() != wanted) pool = std::make_unique<WorkerPool>(wanted);
  return *pool;
}

}  // namespace

unsigned ParallelThreads() {
  // The processors are asked for once: the process keeps them.
  static const unsigned machine = WorkerPool::ThreadsForThisMachine(kMostThreads);
  return overridden != 0 ? overridden : machine;
}

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& task) {
  if (in_task || count < 2 || ParallelThreads() == 1) {
    for (std::size_t i = 0; i < count; ++i) task(i);
    return;
  }
  Pool().Run(count, [&task](std::size_t i, unsigned) {
    // Marked for the call only: the caller's thread takes calls too and is not in a task after.
    in_task = true;
    struct Unmark {
      ~Unmark() { in_task = false; }
    } unmark;
    task(i);
  });
}

void RunBoth(const std::function<void()>& first, const std::function<void()>& second) {
  ParallelFor(2, [&](std::size_t i) { i == 0 ? first() : second(); });
}

std::size_t PartsFor(std::size_t count, std::size_t smallest) {
  const std::size_t most = smallest == 0 ? count : count / smallest;
  return std::clamp<std::size_t>(most, 1, ParallelThreads());
}

ParallelThreadsOverride::ParallelThreadsOverride(unsigned threads) : before_(overridden) {
  overridden = std::max(1u, threads);
}

ParallelThreadsOverride::~ParallelThreadsOverride() {
  overridden = before_;
}

}  // namespace quillet

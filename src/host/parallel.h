// Sharing the passes of the later stages (building the lists, sorting, writing the make file)
// over the processors this process may run on.
#pragma once

#include <cstddef>
#include <functional>

namespace quillet {

/// The threads that ParallelFor shares its calls over, the caller's included: the processors
/// this process may run on, at most four.
unsigned ParallelThreads();

/// Calls task(i) once for every i below `count`, on ParallelThreads() threads, and returns once
/// every call has returned; the first exception a call throws is thrown here. A call made from
/// within a task runs its calls on the calling thread.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& task);

/// Calls `first` and `second` at once, each on a thread of its own where there are two, and
/// returns once both have returned.
void RunBoth(const std::function<void()>& first, const std::function<void()>& second);

/// The parts to cut a pass over `count` items into: one per thread, none smaller than
/// `smallest` items, at least one.
std::size_t PartsFor(std::size_t count, std::size_t smallest);

/// While it lives, ParallelFor uses `threads` threads instead (tests compare a pass on one
/// thread and on several on any machine).
class ParallelThreadsOverride {
 public:
  explicit ParallelThreadsOverride(unsigned threads);
  ~ParallelThreadsOverride();
  ParallelThreadsOverride(const ParallelThreadsOverride&) = delete;
  ParallelThreadsOverride& operator=(const ParallelThreadsOverride&) = delete;

 private:
  unsigned before_;
};

}  // namespace quillet

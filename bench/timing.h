// Timing for the benchmarks: the best of several runs of one step, and the reference command
// run on the same tree.
#pragma once

#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace quillet::bench {

/// Milliseconds since `start`.
double MsSince(std::chrono::steady_clock::time_point start);

/// Runs `step` once to warm up, then up to `runs` times more, and returns the fastest run in
/// milliseconds. Repeating stops early once the timed runs took `budget_ms` together.
double BestOf(int runs, double budget_ms, const std::function<void()>& step);

/// Runs `child` in a forked child process, which writes `size` bytes to the descriptor it is
/// given and returns true when it could; reads them into `out`. Ends the program with a message
/// naming `what` when the child cannot be started, fails or sends less.
void ForkAndRead(const std::function<bool(int fd)>& child, void* out, std::size_t size,
                 const char* what);

/// Runs `run` in a forked child process and returns the plain value it made there.
template <class T>
T InChildProcess(const std::function<T()>& run, const char* what) {
  static_assert(std::is_trivially_copyable_v<T>, "the value crosses a pipe as bytes");
  T value{};
  ForkAndRead(
      [&](int fd) {
        const T made = run();
        return write(fd, &made, sizeof made) == static_cast<ssize_t>(sizeof made);
      },
      &value, sizeof value, what);
  return value;
}

/// Times of one run of a step that also spends time on the disk.
struct SplitTimes {
  double work_ms = 0;  // the run without its disk time
  double disk_ms = 0;  // the disk time of the run
};

/// As BestOf for a step that times itself (so that it can leave its set-up untimed), each
/// run in a child process forked from this one: every run starts from the heap this process
/// has, with nothing that an earlier run made or dropped. Returns the fastest work and disk
/// times.
SplitTimes BestInChildren(int runs, double budget_ms, const std::function<SplitTimes()>& run);

/// Runs the program `argv[0]` with the arguments `argv` in the current directory, its output
/// thrown away, and waits for it; false when it could not be started or did not exit with 0.
bool RunQuietly(const std::vector<std::string>& argv);

}  // namespace quillet::bench

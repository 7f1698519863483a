// Best-of timing with a steady clock, and a child program run without a shell.
#include "timing.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>

// Times a step by its fastest run, either in this process or with each run in a child forked for
// it, and runs an outside program to completion. BestOf and BestInChildren both hand a closure to
// BestRuns, which does the warm-up, the budget and the minimum; the child variant gets its times
// back as bytes through the pipe of ForkAndRead. A failure on the forking path ends the whole
// program, while RunQuietly reports one as false.
extern char** environ;

namespace quillet::bench {

double MsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

namespace {

// Runs `run` once to warm up, then up to `runs` times more, stopping early once the timed runs
// took `budget_ms` together; returns the fastest work and disk times of those runs.
SplitTimes BestRuns(int runs, double budget_ms, const std::function<SplitTimes()>& run) {
  run();  // warm-up: caches filled, lazy set-up done
  SplitTimes best{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
  double spent = 0;
  // The r == 0 test lets one timed run happen even with a budget of zero. With a budget of 100 and
  // runs of 40 ms, spent goes 40, 80, 120, so the loop ends after three runs.
  for (int r = 0; r < runs && (r == 0 || spent < budget_ms); ++r) {
    const SplitTimes times = run();
    // The two minima are taken separately, so the result can pair the work time of one run with
    // the disk time of another.
    best.work_ms = std::min(best.work_ms, times.work_ms);
    best.disk_ms = std::min(best.disk_ms, times.disk_ms);
    spent += times.work_ms + times.disk_ms;
  }
  return best;
}

}  // namespace

double BestOf(int runs, double budget_ms, const std::function<void()>& step) {
  return BestRuns(runs, budget_ms,
                  [&] {
                    const auto start = std::chrono::steady_clock::now();
                    step();
                    return SplitTimes{MsSince(start), 0};
                  })
      .work_ms;
}

void ForkAndRead(const std::function<bool(int fd)>& child, void* out, std::size_t size,
                 const char* what) {
  int fds[2];
  if (pipe(fds) != 0) {
    std::perror("pipe");
    std::exit(1);
  }
  const pid_t pid = fork();
  if (pid < 0) {
    std::perror("fork");
    std::exit(1);
  }
  if (pid == 0) {
    close(fds[0]);
    // _exit skips the exit handlers and the flushing of stdio buffers copied from the parent,
    // which would otherwise print pending output twice.
    _exit(child(fds[1]) ? 0 : 1);
  }
  // While the parent held its own write end open, read would block forever on a child that ended
  // without writing.
  close(fds[1]);
  const bool received = read(fds[0], out, size) == static_cast<ssize_t>(size);
  close(fds[0]);
  int status = 0;
  if (!received || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "%s failed\n", what);
    std::exit(1);
  }
}

SplitTimes BestInChildren(int runs, double budget_ms, const std::function<SplitTimes()>& run) {
  return BestRuns(runs, budget_ms, [&] { return InChildProcess(run, "a timed run"); });
}

bool RunQuietly(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return false;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace quillet::bench

// Best-of timing with a steady clock, and a child program run without a shell.
#include "timing.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <limits>

extern char** environ;

namespace quillet::bench {

double BestOf(int runs, double budget_ms, const std::function<void()>& step) {
  using Clock = std::chrono::steady_clock;
  step();  // warm-up: caches filled, lazy set-up done
  double best = std::numeric_limits<double>::infinity();
  double spent = 0;
  for (int run = 0; run < runs && (run == 0 || spent < budget_ms); ++run) {
    const Clock::time_point start = Clock::now();
    step();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    best = std::min(best, ms);
    spent += ms;
  }
  return best;
}

SplitTimes BestOfSplit(int runs, double budget_ms, const std::function<double()>& step) {
  using Clock = std::chrono::steady_clock;
  step();  // warm-up, as in BestOf
  SplitTimes best{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
  double spent = 0;
  for (int run = 0; run < runs && (run == 0 || spent < budget_ms); ++run) {
    const Clock::time_point start = Clock::now();
    const double disk_ms = step();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    best.work_ms = std::min(best.work_ms, ms - disk_ms);
    best.disk_ms = std::min(best.disk_ms, disk_ms);
    spent += ms;
  }
  return best;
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

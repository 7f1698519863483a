// Times whole runs of the program on generated trees against two floor walkers, the least a
// program can do to list the same files (bench/floor_walk.cc) on one thread and on as many
// threads as the run has processors: a replay that ends on the start page (in an empty
// directory: the start-up), one that goes to the library's file page and ends there, one that
// also selects every file, and one that selects every file and writes the make file. Each
// round runs everything once per processor count (--cores, default 1 and 4: the bench keeps
// itself and what it starts to the first N processors it may use), so the floors and the
// program run side by side under the same load. With --before, a second build of the program
// runs beside the first. The programs run in turns, tree after tree, round after round, and
// each keeps its best time, so a busy spell of a shared machine falls on all of them alike.
// Prints the times, the ratios to the floor of the same processor count (the parallel floor
// when there are several), the spread of the rounds, the growth from each tree to the next, the
// peak memory of each run against its budget, and a table of the ratios.
//   quillet_run_bench [--quillet BIN] [--before BIN] [--rounds R] [--cores 1,4] TREE...
#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "timing.h"

extern char** environ;

namespace quillet::bench {
namespace {

// The way to the library's file page, with the files of every directory listed.
const char* const kToFilePage = R"(page 500
click 515
page 4754
type 4755 bench
check 4758
click 106
page WIZARD2
click 120
page 1541
)";

enum Run { kFloor, kStart, kFilePage, kSelectAll, kLibrary, kRunCount };
const char* const kRunNames[kRunCount] = {
    "floor walker", "start-up (replay ending on the start page, empty directory)",
    "run to the file page", "run to the file page and Select All",
    "library run (Select All, Done)"};
// The ratio to the floor each run is held to (0: none), on one processor and on several.
constexpr double kTargets[kRunCount] = {0, 5, 1.15, 0, 1.3};
constexpr double kTargetsOnSeveral[kRunCount] = {0, 5, 1.2, 0, 1.5};
// The growth of a run's time per ten times the files that it is held to.
constexpr double kGrowthPerTen = 10.5;
// The memory budget of the library run above an idle start: copies of the listed paths and
// bytes per listed file.
constexpr double kPathCopies = 3;
constexpr double kBytesPerFile = 150;

struct Measured {
  double best = std::numeric_limits<double>::infinity();
  double worst = 0;
  long peak_kb = 0;
  void Add(double ms, long kb) {
    best = std::min(best, ms);
    worst = std::max(worst, ms);
    peak_kb = std::max(peak_kb, kb);
  }
};

// Runs argv in directory `dir` with its output thrown away; returns its time and peak memory
// (KB), or ends the bench when it does not exit with 0.
std::pair<double, long> RunOnce(const std::vector<std::string>& argv, const std::string& dir) {
  if (chdir(dir.c_str()) != 0) {
    std::perror(dir.c_str());
    std::exit(1);
  }
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  rusage usage{};
  if (spawned != 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "%s failed in %s\n", argv[0].c_str(), dir.c_str());
    std::exit(1);
  }
  return {MsSince(start), usage.ru_maxrss};
}

// One build of the program and what it measured, per processor count, tree and run.
struct Program {
  std::string label;
  std::string binary;
  std::vector<std::vector<std::vector<Measured>>> measured;  // [cores][tree][run]
};

struct Tree {
  std::string path;
  std::size_t listed = 0;      // lines of the floor's listing
  std::size_t path_bytes = 0;  // bytes of the listed paths
};

// The floors of one processor count and tree: on one thread, on all the processors, and in an
// empty directory.
struct Floors {
  Measured single;
  Measured parallel;
  Measured empty;
  // The floor the program is held to: the parallel one when there are several processors.
  const Measured& Of(unsigned cores) const { return cores > 1 ? parallel : single; }
};

// Counts the floor's listing of `tree`: its lines and the bytes of their paths (each line is
// the path, the size, the date and the time).
void CountListing(const std::string& floor, Tree& tree) {
  const std::string out = tree.path + "/../floor-listing.txt";
  const std::string command = "'" + floor + "' '" + tree.path + "' > '" + out + "'";
  if (std::system(command.c_str()) != 0) return;
  std::ifstream in(out);
  for (std::string line; std::getline(in, line);) {
    ++tree.listed;
    std::size_t cut = line.size();
    for (int field = 0; field < 3 && cut != std::string::npos; ++field) {
      cut = line.rfind(' ', cut - 1);
    }
    tree.path_bytes += cut == std::string::npos ? line.size() : cut;
  }
  std::remove(out.c_str());
}

// Keeps this process, and so every program it starts, to the first `cores` processors it was
// allowed; false when it has fewer.
bool KeepToCores(const cpu_set_t& allowed, unsigned cores) {
  cpu_set_t kept;
  CPU_ZERO(&kept);
  unsigned taken = 0;
  for (int cpu = 0; cpu < CPU_SETSIZE && taken < cores; ++cpu) {
    if (CPU_ISSET(cpu, &allowed)) {
      CPU_SET(cpu, &kept);
      ++taken;
    }
  }
  return taken == cores && sched_setaffinity(0, sizeof kept, &kept) == 0;
}

// The ratios of one program's run on one processor count, held to the targets; `missed`
// counts the first program's misses.
void ReportRun(const std::vector<Tree>& trees, const Program& program, bool first, unsigned c,
               unsigned cores, int run, const std::vector<Floors>& floors, int& missed) {
  const double target = (cores > 1 ? kTargetsOnSeveral : kTargets)[run];
  for (std::size_t t = 0; t < trees.size(); ++t) {
    const Measured& m = program.measured[c][t][run];
    const double ratio = m.best / (run == kStart ? floors[t].empty : floors[t].Of(cores)).best;
    std::printf("  %-6s %9zu files: %9.1f ms (worst %8.1f)  %6.2fx floor  peak %7.1f MB",
                program.label.c_str(), run == kStart ? 0 : trees[t].listed, m.best, m.worst, ratio,
                m.peak_kb / 1024.0);
    if (target > 0) {
      const bool met = ratio <= target;
      if (first) missed += !met;
      std::printf("  (<= %.2fx: %s)", target, met ? "met" : "MISSED");
    }
    if (t > 0 && run != kStart) {
      const double files = static_cast<double>(trees[t].listed) / trees[t - 1].listed;
      const double growth = m.best / program.measured[c][t - 1][run].best;
      std::printf("  growth %.2fx for %.1fx files", growth, files);
      if (target > 0 && files >= 9) {
        const bool met = growth <= kGrowthPerTen * files / 10;
        if (first) missed += !met;
        std::printf(" (<= %.1fx per 10x: %s)", kGrowthPerTen, met ? "met" : "MISSED");
      }
    }
    std::printf("\n");
  }
}

void ReportMemory(const std::vector<Tree>& trees, const std::vector<Program>& programs,
                  std::size_t c, int& missed) {
  std::printf(
      "  library run's peak memory above an idle start, against %.0f copies of the "
      "listed paths + %.0f bytes per listed file\n",
      kPathCopies, kBytesPerFile);
  for (const Program& program : programs) {
    for (std::size_t t = 0; t < trees.size(); ++t) {
      const double idle = program.measured[c][t][kStart].peak_kb * 1024.0;
      const double used = program.measured[c][t][kLibrary].peak_kb * 1024.0 - idle;
      const double budget = kPathCopies * trees[t].path_bytes + kBytesPerFile * trees[t].listed;
      const bool met = used <= budget;
      if (&program == &programs.front()) missed += !met;
      std::printf(
          "  %-6s %9zu files (%6.1f path bytes each): %7.1f MB, %6.1f bytes per file,"
          " budget %7.1f MB (%s)\n",
          program.label.c_str(), trees[t].listed,
          static_cast<double>(trees[t].path_bytes) / trees[t].listed, used / 1048576,
          used / trees[t].listed, budget / 1048576, met ? "met" : "MISSED");
    }
  }
}

// One line per processor count and tree: the file page's and the library run's ratios to the
// floor, of the first program.
void ReportTable(const std::vector<Tree>& trees, const Program& program,
                 const std::vector<unsigned>& cores,
                 const std::vector<std::vector<Floors>>& floors) {
  std::printf("\nratios to the floor (%s)\n", program.label.empty() ? "this build" : "after");
  std::printf("  cores     files   floor ms  file page  library  growth page/library\n");
  for (std::size_t c = 0; c < cores.size(); ++c) {
    for (std::size_t t = 0; t < trees.size(); ++t) {
      const auto& m = program.measured[c][t];
      const double floor = floors[c][t].Of(cores[c]).best;
      std::printf("  %5u %9zu %10.1f %9.2fx %7.2fx", cores[c], trees[t].listed, floor,
                  m[kFilePage].best / floor, m[kLibrary].best / floor);
      if (t > 0) {
        const auto& before = program.measured[c][t - 1];
        std::printf("  %6.2fx / %.2fx", m[kFilePage].best / before[kFilePage].best,
                    m[kLibrary].best / before[kLibrary].best);
      }
      std::printf("\n");
    }
  }
}

// "1,4" as numbers.
std::vector<unsigned> CoreCounts(const char* text) {
  std::vector<unsigned> counts;
  for (const char* at = text; *at != '\0';) {
    char* end = nullptr;
    const unsigned long n = std::strtoul(at, &end, 10);
    if (end == at || n == 0) return {};
    counts.push_back(static_cast<unsigned>(n));
    at = *end == ',' ? end + 1 : end;
  }
  return counts;
}

}  // namespace
}  // namespace quillet::bench

int main(int argc, char** argv) {
  using namespace quillet::bench;
  std::vector<Program> programs{{"after", QUILLET_BINARY, {}}};
  int rounds = 5;
  std::vector<unsigned> cores = {1, 4};
  int arg = 1;
  for (; arg + 1 < argc && argv[arg][0] == '-'; arg += 2) {
    if (std::strcmp(argv[arg], "--quillet") == 0) {
      programs.front().binary = argv[arg + 1];
    } else if (std::strcmp(argv[arg], "--before") == 0) {
      programs.push_back({"before", argv[arg + 1], {}});
    } else if (std::strcmp(argv[arg], "--rounds") == 0) {
      rounds = std::atoi(argv[arg + 1]);
    } else if (std::strcmp(argv[arg], "--cores") == 0) {
      cores = CoreCounts(argv[arg + 1]);
    } else {
      break;
    }
  }
  if (arg >= argc || rounds < 1 || cores.empty()) {
    std::fprintf(stderr,
                 "usage: %s [--quillet BIN] [--before BIN] [--rounds R] [--cores 1,4] TREE...\n",
                 argv[0]);
    return 2;
  }
  cpu_set_t allowed;
  if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return 1;
  for (const unsigned n : cores) {
    if (!KeepToCores(allowed, n)) {
      std::fprintf(stderr, "this process may not run on %u processors\n", n);
      return 2;
    }
  }
  if (programs.size() == 1) programs.front().label = "";
  char scratch[] = "/tmp/quillet-run-bench.XXXXXX";
  if (mkdtemp(scratch) == nullptr) return 1;
  const std::string dir(scratch);
  const std::string empty = dir + "/empty";
  const std::string start_script = dir + "/start.session";
  const std::string page_script = dir + "/file-page.session";
  const std::string select_script = dir + "/select-all.session";
  const std::string library_script = dir + "/library.session";
  if (mkdir(empty.c_str(), 0700) != 0) return 1;
  std::ofstream(start_script) << "page 500\nesc\n";
  std::ofstream(page_script) << kToFilePage << "esc\n";
  std::ofstream(select_script) << kToFilePage << "click 1546\nesc\n";
  std::ofstream(library_script) << kToFilePage << "click 1546\nclick 1548\n";

  std::vector<Tree> trees;
  for (; arg < argc; ++arg) {
    Tree tree;
    char* whole = realpath(argv[arg], nullptr);  // the runs change directory from tree to tree
    if (whole == nullptr) {
      std::perror(argv[arg]);
      return 1;
    }
    tree.path = whole;
    std::free(whole);
    CountListing(FLOOR_BINARY, tree);
    trees.push_back(tree);
  }
  std::vector<std::vector<Floors>> floors(cores.size(), std::vector<Floors>(trees.size()));
  for (Program& program : programs) {
    program.measured.assign(cores.size(), std::vector<std::vector<Measured>>(
                                              trees.size(), std::vector<Measured>(kRunCount)));
  }
  // A first round warms the caches and is not counted.
  for (int round = 0; round <= rounds; ++round) {
    for (std::size_t t = 0; t < trees.size(); ++t) {
      for (std::size_t c = 0; c < cores.size(); ++c) {
        KeepToCores(allowed, cores[c]);
        Floors& floor = floors[c][t];
        const std::string threads = std::to_string(cores[c]);
        const auto single = RunOnce({FLOOR_BINARY, "."}, trees[t].path);
        const auto parallel = RunOnce({FLOOR_BINARY, "--threads", threads, "."}, trees[t].path);
        const auto in_empty = RunOnce({FLOOR_BINARY, "."}, empty);
        if (round > 0) {
          floor.single.Add(single.first, single.second);
          floor.parallel.Add(parallel.first, parallel.second);
          floor.empty.Add(in_empty.first, in_empty.second);
        }
        for (Program& program : programs) {
          const std::string& q = program.binary;
          const std::pair<int, std::vector<std::string>> runs[] = {
              {kStart, {q, "--replay", start_script}},
              {kFilePage, {q, "--replay", page_script}},
              {kSelectAll, {q, "--replay", select_script}},
              {kLibrary, {q, "--replay", library_script}}};
          for (const auto& [run, command] : runs) {
            const auto [ms, kb] = RunOnce(command, run == kStart ? empty : trees[t].path);
            if (round > 0) program.measured[c][t][run].Add(ms, kb);
          }
        }
      }
    }
  }
  sched_setaffinity(0, sizeof allowed, &allowed);
  for (const char* file :
       {start_script.c_str(), page_script.c_str(), select_script.c_str(), library_script.c_str()}) {
    std::remove(file);
  }
  rmdir(empty.c_str());
  rmdir(scratch);

  std::printf(
      "whole runs, best of %d rounds (worst in brackets), the programs in turns "
      "(warm cache), times in ms\n",
      rounds);
  for (const Tree& tree : trees) {
    std::printf("tree %s: %zu listed files\n", tree.path.c_str(), tree.listed);
  }
  int missed = 0;
  for (std::size_t c = 0; c < cores.size(); ++c) {
    std::printf("\n=== on %u processor%s\nfloor walkers\n", cores[c], cores[c] == 1 ? "" : "s");
    for (std::size_t t = 0; t < trees.size(); ++t) {
      const Floors& floor = floors[c][t];
      std::printf(
          "  %9zu files: one thread %9.1f ms (worst %8.1f), %u threads %9.1f ms (worst %8.1f)"
          "  peak %7.1f MB;  empty directory: %.2f ms\n",
          trees[t].listed, floor.single.best, floor.single.worst, cores[c], floor.parallel.best,
          floor.parallel.worst, floor.single.peak_kb / 1024.0, floor.empty.best);
    }
    for (int run = kStart; run < kRunCount; ++run) {
      std::printf("%s\n", kRunNames[run]);
      for (const Program& program : programs) {
        ReportRun(trees, program, &program == &programs.front(), static_cast<unsigned>(c), cores[c],
                  run, floors[c], missed);
      }
    }
    ReportMemory(trees, programs, c, missed);
  }
  ReportTable(trees, programs.front(), cores, floors);
  std::printf("\n%s\n", missed == 0 ? "every target met" : "some targets MISSED");
  return 0;
}

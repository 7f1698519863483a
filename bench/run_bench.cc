// Times whole runs of the program on generated trees against the floor walker, the least a
// program can do to list the same files (bench/floor_walk.cc): a replay that ends on the start
// page (in an empty directory: the start-up), one that goes to the library's file page and ends
// there, one that also selects every file, and one that selects every file and writes the make
// file. With --before, a second build of the program runs beside the first, so that every step
// is shown before and after a change. The programs run in turns, tree after tree, round after
// round, and each keeps its best time, so a busy spell of a shared machine falls on all of them
// alike. Prints the times, the ratios to the floor, the spread of the rounds, the growth from
// each tree to the next, and the peak memory of each run against its budget.
//   quillet_run_bench [--quillet BIN] [--before BIN] [--rounds R] TREE...   (small to large)
#include <fcntl.h>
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
// The ratio to the floor each run is held to (0: none).
constexpr double kTargets[kRunCount] = {0, 5, 1.3, 0, 1.5};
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

// One build of the program and what it measured, per tree and run.
struct Program {
  std::string label;
  std::string binary;
  std::vector<std::vector<Measured>> measured;  // [tree][run]
};

struct Tree {
  std::string path;
  std::size_t listed = 0;      // lines of the floor's listing
  std::size_t path_bytes = 0;  // bytes of the listed paths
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

void ReportRun(const std::vector<Tree>& trees, const std::vector<Program>& programs, int run,
               const std::vector<Measured>& floor, int& missed) {
  std::printf("\n%s\n", kRunNames[run]);
  for (const Program& program : programs) {
    for (std::size_t t = 0; t < trees.size(); ++t) {
      const Measured& m = program.measured[t][run];
      const double ratio = m.best / floor[t].best;
      std::printf("  %-6s %9zu files: %9.1f ms (worst %8.1f)  %6.2fx floor  peak %7.1f MB",
                  program.label.c_str(), run == kStart ? 0 : trees[t].listed, m.best, m.worst,
                  ratio, m.peak_kb / 1024.0);
      if (kTargets[run] > 0) {
        const bool met = ratio <= kTargets[run];
        if (&program == &programs.front()) missed += !met;
        std::printf("  (<= %.1fx: %s)", kTargets[run], met ? "met" : "MISSED");
      }
      if (t > 0 && run != kStart) {
        const double files = static_cast<double>(trees[t].listed) / trees[t - 1].listed;
        const double growth = m.best / program.measured[t - 1][run].best;
        std::printf("  growth %.2fx for %.1fx files", growth, files);
        if (kTargets[run] > 0 && files >= 9) {
          const bool met = growth <= 11 * files / 10;
          if (&program == &programs.front()) missed += !met;
          std::printf(" (<= 11x per 10x: %s)", met ? "met" : "MISSED");
        }
      }
      std::printf("\n");
    }
  }
}

void ReportMemory(const std::vector<Tree>& trees, const std::vector<Program>& programs,
                  int& missed) {
  std::printf(
      "\nlibrary run's peak memory above an idle start, against %.0f copies of the "
      "listed paths + %.0f bytes per listed file\n",
      kPathCopies, kBytesPerFile);
  for (const Program& program : programs) {
    for (std::size_t t = 0; t < trees.size(); ++t) {
      const double idle = program.measured[t][kStart].peak_kb * 1024.0;
      const double used = program.measured[t][kLibrary].peak_kb * 1024.0 - idle;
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

}  // namespace
}  // namespace quillet::bench

int main(int argc, char** argv) {
  using namespace quillet::bench;
  std::vector<Program> programs{{"after", QUILLET_BINARY, {}}};
  int rounds = 5;
  int arg = 1;
  for (; arg + 1 < argc && argv[arg][0] == '-'; arg += 2) {
    if (std::strcmp(argv[arg], "--quillet") == 0) {
      programs.front().binary = argv[arg + 1];
    } else if (std::strcmp(argv[arg], "--before") == 0) {
      programs.push_back({"before", argv[arg + 1], {}});
    } else if (std::strcmp(argv[arg], "--rounds") == 0) {
      rounds = std::atoi(argv[arg + 1]);
    } else {
      break;
    }
  }
  if (arg >= argc || rounds < 1) {
    std::fprintf(stderr, "usage: %s [--quillet BIN] [--before BIN] [--rounds R] TREE...\n",
                 argv[0]);
    return 2;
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
  std::vector<Measured> floor(trees.size());
  std::vector<Measured> floor_empty(trees.size());
  for (Program& program : programs) {
    program.measured.assign(trees.size(), std::vector<Measured>(kRunCount));
  }
  // A first round warms the caches and is not counted.
  for (int round = 0; round <= rounds; ++round) {
    for (std::size_t t = 0; t < trees.size(); ++t) {
      const auto [floor_ms, floor_kb] = RunOnce({FLOOR_BINARY, "."}, trees[t].path);
      const auto [empty_ms, empty_kb] = RunOnce({FLOOR_BINARY, "."}, empty);
      if (round > 0) {
        floor[t].Add(floor_ms, floor_kb);
        floor_empty[t].Add(empty_ms, empty_kb);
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
          if (round > 0) program.measured[t][run].Add(ms, kb);
        }
      }
    }
  }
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
  std::printf("\nfloor walker\n");
  for (std::size_t t = 0; t < trees.size(); ++t) {
    std::printf("  %9zu files: %9.1f ms (worst %8.1f)  peak %7.1f MB;  empty directory: %.2f ms\n",
                trees[t].listed, floor[t].best, floor[t].worst, floor[t].peak_kb / 1024.0,
                floor_empty[t].best);
  }
  for (int run = kStart; run < kRunCount; ++run) {
    ReportRun(trees, programs, run, run == kStart ? floor_empty : floor, missed);
  }
  ReportMemory(trees, programs, missed);
  std::printf("\n%s\n", missed == 0 ? "every target met" : "some targets MISSED");
  return 0;
}

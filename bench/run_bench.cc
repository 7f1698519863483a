// Times whole runs of the program on generated trees against the floor walker, the least a
// program can do to list the same files (bench/floor_walk.cc): a replay that goes to the
// library's file page and ends there, and one that selects every file there and writes the
// make file. The three programs run in turns, tree after tree, round after round, and each
// keeps its best time, so a busy spell of a shared machine falls on all of them alike.
// Prints the times, the ratios to the floor, the growth from each tree to the next, and the
// peak memory of each run.
//   quillet_run_bench [--quillet BIN] [--rounds R] TREE...   (trees from small to large)
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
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

enum Run { kFloor, kFilePage, kLibrary, kRunCount };
const char* const kRunNames[kRunCount] = {"floor walker", "run to the file page",
                                          "library run (Select All, Done)"};
constexpr double kTargets[kRunCount] = {1, 1.3, 1.5};

struct Measured {
  double ms = std::numeric_limits<double>::infinity();
  long peak_kb = 0;
};

// Runs argv in the current directory with its output thrown away; returns its time and peak
// memory, or ends the bench when it does not exit with 0.
Measured RunOnce(const std::vector<std::string>& argv) {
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
    std::fprintf(stderr, "%s failed\n", argv[0].c_str());
    std::exit(1);
  }
  return {MsSince(start), usage.ru_maxrss};
}

struct Tree {
  std::string path;
  std::size_t listed = 0;  // lines of the floor's listing
  Measured best[kRunCount];
};

std::size_t ListedFiles(const std::string& floor, const std::string& tree) {
  const std::string out = tree + "/../floor-listing.txt";
  const std::string command = "'" + floor + "' '" + tree + "' > '" + out + "'";
  if (std::system(command.c_str()) != 0) return 0;
  std::ifstream in(out);
  std::size_t lines = 0;
  for (std::string line; std::getline(in, line);) ++lines;
  std::remove(out.c_str());
  return lines;
}

void Report(const std::vector<Tree>& trees, int rounds) {
  std::printf("\nwhole runs, best of %d rounds, the programs in turns (warm cache), times in ms\n",
              rounds);
  for (const Tree& tree : trees)
    std::printf("tree %s: %zu listed files\n", tree.path.c_str(), tree.listed);
  int missed = 0;
  for (int run = 0; run < kRunCount; ++run) {
    std::printf("\n%s\n", kRunNames[run]);
    for (std::size_t t = 0; t < trees.size(); ++t) {
      const Tree& tree = trees[t];
      const double ratio = tree.best[run].ms / tree.best[kFloor].ms;
      std::printf("  %9zu files: %9.1f ms  %6.2fx floor  peak %8.1f MB", tree.listed,
                  tree.best[run].ms, ratio, tree.best[run].peak_kb / 1024.0);
      if (run != kFloor) {
        const bool met = ratio <= kTargets[run];
        missed += !met;
        std::printf("  (<= %.1fx: %s)", kTargets[run], met ? "met" : "MISSED");
      }
      if (t > 0) {
        const double files = static_cast<double>(tree.listed) / trees[t - 1].listed;
        const double growth = tree.best[run].ms / trees[t - 1].best[run].ms;
        std::printf("  growth %.2fx for %.1fx files", growth, files);
        if (run != kFloor && files >= 9) {
          const bool met = growth <= 11 * files / 10;
          missed += !met;
          std::printf(" (<= 11x per 10x: %s)", met ? "met" : "MISSED");
        }
      }
      std::printf("\n");
    }
  }
  std::printf("\n%s\n", missed == 0 ? "every target met" : "some targets MISSED");
}

}  // namespace
}  // namespace quillet::bench

int main(int argc, char** argv) {
  using namespace quillet::bench;
  std::string quillet = QUILLET_BINARY;
  int rounds = 5;
  int arg = 1;
  for (; arg + 1 < argc && argv[arg][0] == '-'; arg += 2) {
    if (std::strcmp(argv[arg], "--quillet") == 0) {
      quillet = argv[arg + 1];
    } else if (std::strcmp(argv[arg], "--rounds") == 0) {
      rounds = std::atoi(argv[arg + 1]);
    } else {
      break;
    }
  }
  if (arg >= argc || rounds < 1) {
    std::fprintf(stderr, "usage: %s [--quillet BIN] [--rounds R] TREE...\n", argv[0]);
    return 2;
  }
  char scripts_dir[] = "/tmp/quillet-run-bench.XXXXXX";
  if (mkdtemp(scripts_dir) == nullptr) return 1;
  const std::string page_script = std::string(scripts_dir) + "/file-page.session";
  const std::string library_script = std::string(scripts_dir) + "/library.session";
  std::ofstream(page_script) << kToFilePage << "esc\n";
  std::ofstream(library_script) << kToFilePage << "click 1546\nclick 1548\n";

  std::vector<Tree> trees;
  for (; arg < argc; ++arg) {
    Tree tree;
    tree.path = argv[arg];
    tree.listed = ListedFiles(FLOOR_BINARY, tree.path);
    trees.push_back(tree);
  }
  const std::vector<std::string> commands[kRunCount] = {{FLOOR_BINARY, "."},
                                                        {quillet, "--replay", page_script},
                                                        {quillet, "--replay", library_script}};
  // A first round warms the caches and is not counted.
  for (int round = 0; round <= rounds; ++round) {
    for (Tree& tree : trees) {
      if (chdir(tree.path.c_str()) != 0) return 1;
      for (int run = 0; run < kRunCount; ++run) {
        const Measured measured = RunOnce(commands[run]);
        if (round == 0) continue;
        Measured& best = tree.best[run];
        best.ms = std::min(best.ms, measured.ms);
        best.peak_kb = std::max(best.peak_kb, measured.peak_kb);
      }
    }
  }
  std::remove(page_script.c_str());
  std::remove(library_script.c_str());
  rmdir(scripts_dir);
  Report(trees, rounds);
  return 0;
}

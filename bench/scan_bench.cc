// Times the source discovery of the wizard on two generated trees, a full one and one a tenth of
// its size: the source listing, the directory macros, the object directory with the macros, and
// a library make file of every listed file, each against `find` listing the same files with
// their sizes and dates. Prints the best times, the ratios to find and the growth from the
// small tree to the large one, with the target of each.
//
// The walks and each step after them are measured in processes of their own, so no step runs in
// a heap that the other tree, or the repeated runs of the steps before, have grown and
// scattered; each run of a step after the walks runs in a child of its process, so it starts
// from the heap the wizard has when it takes that step. The trees are measured in turns over
// several rounds and each step keeps its best time, so a busy spell of the machine does not
// fall on one tree alone. The make file's time is the writer's work; writing the file out, its
// fsync and rename are timed apart (disk time, a row of its own without a target).
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "disk_timed_host.h"
#include "host/text.h"
#include "project/set_compiler.h"
#include "project/tquillet.h"
#include "scan/build_lists.h"
#include "scan/dir_macros.h"
#include "scan/listings.h"
#include "scan/scan_notices.h"
#include "scan/selection.h"
#include "timing.h"
#include "tree_shape.h"

namespace quillet::bench {
namespace {

constexpr double kBudgetMs = 20'000;  // per step and tree: slow steps are run fewer times

const char* const kSteps[] = {
    "find",        "GETSOURCEFILES", "GETSOURCEDIRMACROS", "SETSOURCEMACROS",
    "ADDALLFILES", "BUILDLIBFILES",  "library make file",  "make file disk"};
constexpr std::size_t kStepCount = std::size(kSteps);
constexpr std::size_t kDiskStep = kStepCount - 1;  // reported, without a target

struct TreeResult {
  TreeShape shape;
  double ms[kStepCount] = {};
};

// A library for Borland C++ on Win32, its directory macros made, as the wizard leaves it
// before the file selection page.
void PrepareProject(TQuillet& project) {
  project.cMakefile = Pad("bench", 80);
  SETCOMPILER(1, 1, project);
  project.SetMakeCommands();
  project.lLibrary = true;
  project.cAppLibName = Pad("bench", 20);
  SETSOURCEMACROS(project);
}

// Writes the library make file of every listed file; returns the time of the writer's work and
// the time that finishing the file took on the disk.
SplitTimes WriteLibrary(TQuillet& project, const List<std::string>& listing) {
  DiskTimedHost host(CurrentHost());
  const ScopedHost timed(host);
  const auto start = std::chrono::steady_clock::now();
  const List<std::string> selection;
  ADDALLFILES(listing, selection);
  BUILDLIBFILES(selection, project);
  if (!project.WriteLibMakeFile().ok) {
    std::fprintf(stderr, "the make file could not be written\n");
    std::exit(1);
  }
  const double ms = MsSince(start);
  return {ms - host.DiskMs(), host.DiskMs()};
}

// Enters the tree and makes the project as the wizard has it before the file selection page.
void EnterTree(const std::string& tree, TQuillet& project) {
  if (chdir(tree.c_str()) != 0) {
    std::fprintf(stderr, "cannot enter %s\n", tree.c_str());
    std::exit(1);
  }
  PrepareProject(project);
}

// Hears the walks' reports as the wizard's listener does, and shows nothing: the walks are timed
// with their progress counted and the clock looked at, as in the wizard.
class QuietListener : public ScanListener {
 public:
  void LeftOut(const std::vector<LeftOutPath>&) override {}
  void Progress(const ScanProgress&) override {}
};

// The walks over the tree: find, the listing, the directory macros, the object directory.
TreeResult MeasureWalks(const std::string& tree, int runs) {
  QuietListener listener;
  ScopedScanListener scoped(listener);
  TQuillet project;
  EnterTree(tree, project);
  TreeResult result;
  // The same files with their sizes and dates, as find lists them.
  const std::vector<std::string> find = {"find",           ".",  "-type",  "f",   "(", "-iname",
                                         "*.prg",          "-o", "-iname", "*.c", ")", "-printf",
                                         "%s %TD %TT %p\n"};
  result.ms[0] = BestOf(runs, kBudgetMs, [&] {
    if (RunQuietly(find)) return;
    std::fprintf(stderr, "find failed\n");
    std::exit(1);
  });
  result.ms[1] = BestOf(runs, kBudgetMs, [] { GETSOURCEFILES(); });
  result.ms[2] = BestOf(runs, kBudgetMs, [] { GETSOURCEDIRMACROS(); });
  result.ms[3] = BestOf(runs, kBudgetMs, [&] { SETSOURCEMACROS(project); });
  return result;
}

// What the wizard has made when the file selection page opens: the project with its directory
// macros and one listing; and the selection of every listed file.
struct SelectionState {
  TQuillet project;
  List<DirMacro> macros;
  List<std::string> listing;
  List<std::string> selection;
};

// Makes that state for the tree.
void MakeSelectionState(const std::string& tree, SelectionState& state) {
  EnterTree(tree, state.project);
  state.macros = state.project.aMacros.Clone();
  state.listing = GETSOURCEFILES();
  ADDALLFILES(state.listing, state.selection);
}

// The steps from the listing to the make file are each measured in a process that has made
// only what the wizard has made before them, and every run in a child of it: each run starts
// from that heap, as the wizard's one run does, not from one that the runs before have filled
// and scattered with their texts.
TreeResult MeasureAddAll(const std::string& tree, int runs) {
  SelectionState state;
  MakeSelectionState(tree, state);
  TreeResult result;
  result.ms[4] = BestInChildren(runs, kBudgetMs, [&] {
                   const List<std::string> selection;  // dropped after the timing
                   const auto start = std::chrono::steady_clock::now();
                   ADDALLFILES(state.listing, selection);
                   return SplitTimes{MsSince(start), 0};
                 }).work_ms;
  return result;
}

TreeResult MeasureBuildLib(const std::string& tree, int runs) {
  SelectionState state;
  MakeSelectionState(tree, state);
  TreeResult result;
  result.ms[5] = BestInChildren(runs, kBudgetMs, [&] {
                   // BUILDLIBFILES sorts its input and takes the C sources out: a copy of the
                   // selection, made untimed.
                   const List<std::string> input = state.selection.Clone();
                   const auto start = std::chrono::steady_clock::now();
                   BUILDLIBFILES(input, state.project);
                   return SplitTimes{MsSince(start), 0};
                 }).work_ms;
  return result;
}

TreeResult MeasureMakeFile(const std::string& tree, int runs) {
  SelectionState state;
  MakeSelectionState(tree, state);
  TreeResult result;
  result.shape = MeasureShape(state.listing);
  const SplitTimes make_file = BestInChildren(runs, kBudgetMs, [&] {
    state.project.aMacros = state.macros.Clone();  // the writer flags the macros it writes
    return WriteLibrary(state.project, state.listing);
  });
  result.ms[6] = make_file.work_ms;
  result.ms[kDiskStep] = make_file.disk_ms;
  return result;
}

// The measuring functions, each run in a process of its own, and the steps each one times.
struct StepGroup {
  TreeResult (*measure)(const std::string& tree, int runs);
  std::size_t first, last;
};
constexpr StepGroup kGroups[] = {
    {MeasureWalks, 0, 3}, {MeasureAddAll, 4, 4}, {MeasureBuildLib, 5, 5}, {MeasureMakeFile, 6, 7}};

// One round on the tree: every group of steps, each in a process of its own.
TreeResult MeasureTree(const std::string& tree, int runs) {
  TreeResult result;
  for (const StepGroup& group : kGroups) {
    const std::string what = "measuring " + tree;
    const TreeResult measured =
        InChildProcess<TreeResult>([&] { return group.measure(tree, runs); }, what.c_str());
    for (std::size_t s = group.first; s <= group.last; ++s) result.ms[s] = measured.ms[s];
    if (measured.shape.listed > 0) result.shape = measured.shape;
  }
  return result;
}

// Keeps in best the faster time of each step.
void KeepBest(TreeResult& best, const TreeResult& round) {
  for (std::size_t s = 0; s < kStepCount; ++s) best.ms[s] = std::min(best.ms[s], round.ms[s]);
}

const char* Verdict(bool met) {
  return met ? "met" : "MISSED";
}

// Prints one line of what the tree holds and how long its listed paths are.
void PrintShape(const char* name, const TreeShape& shape) {
  std::printf(
      "tree %-5s: %6zu directories, %7zu files, %6zu listed; per listed file %.1f path bytes, "
      "depth %.2f (at most %zu)\n",
      name, shape.dirs, shape.files, shape.listed, shape.path_bytes, shape.depth, shape.max_depth);
}

// Prints the table and whether each target was met.
void Report(const TreeResult& full, const TreeResult& tenth, int runs, int rounds) {
  std::printf(
      "best of %d rounds of %d runs (warm cache), the trees in turns, the walks and each later "
      "step in a fresh process (each run of a later step in a child of it), times in ms\n",
      rounds, runs);
  PrintShape("full", full.shape);
  PrintShape("tenth", tenth.shape);
  std::printf("\n");
  std::printf("%-20s %10s %10s %10s %8s %8s  %s\n", "step", "full", "tenth", "full/10th", "/find",
              "/find", "targets");
  std::printf("%-20s %10s %10s %10s %8s %8s\n", "", "", "", "", "full", "tenth");
  int missed = 0;
  for (std::size_t s = 0; s < kStepCount; ++s) {
    const double growth = full.ms[s] / tenth.ms[s];
    const double vs_find_full = full.ms[s] / full.ms[0];
    const double vs_find_tenth = tenth.ms[s] / tenth.ms[0];
    std::string targets;
    if (s == kDiskStep) {
      targets = "write + fsync + rename of the make file (disk, not the writer)";
    } else if (s > 0) {
      const bool grows_ok = growth <= 12;
      missed += !grows_ok;
      targets = std::string("full/10th <= 12: ") + Verdict(grows_ok);
    }
    if (s == 1) {  // the listing reads what find reads: sizes and dates of the listed files
      const bool ok = vs_find_full <= 1.3 && vs_find_tenth <= 1.3;
      missed += !ok;
      targets += std::string("; /find <= 1.3: ") + Verdict(ok);
    }
    if (s == 2) {  // the macros read no file's size or date
      const bool ok = vs_find_full < 1 && vs_find_tenth < 1;
      missed += !ok;
      targets += std::string("; /find < 1: ") + Verdict(ok);
    }
    std::printf("%-20s %10.2f %10.2f %10.2f %8.2f %8.2f  %s\n", kSteps[s], full.ms[s], tenth.ms[s],
                growth, vs_find_full, vs_find_tenth, targets.c_str());
  }
  std::printf("\n%s\n", missed == 0 ? "every target met" : "some targets MISSED");
}

}  // namespace
}  // namespace quillet::bench

int main(int argc, char** argv) {
  int runs = 5;
  int rounds = 5;
  int arg = 1;
  while (arg + 1 < argc && argv[arg][0] == '-') {
    if (std::strcmp(argv[arg], "--runs") == 0) {
      runs = std::atoi(argv[arg + 1]);
    } else if (std::strcmp(argv[arg], "--rounds") == 0) {
      rounds = std::atoi(argv[arg + 1]);
    } else {
      break;
    }
    arg += 2;
  }
  if (argc - arg != 2 || runs < 1 || rounds < 1) {
    std::fprintf(stderr, "usage: %s [--runs N] [--rounds R] FULL_TREE TENTH_TREE\n", argv[0]);
    return 2;
  }
  using quillet::bench::TreeResult;
  TreeResult full = quillet::bench::MeasureTree(argv[arg], runs);
  TreeResult tenth = quillet::bench::MeasureTree(argv[arg + 1], runs);
  for (int round = 2; round <= rounds; ++round) {
    quillet::bench::KeepBest(full, quillet::bench::MeasureTree(argv[arg], runs));
    quillet::bench::KeepBest(tenth, quillet::bench::MeasureTree(argv[arg + 1], runs));
  }
  // The targets are reported, not enforced: the exit status tells only whether the bench ran.
  quillet::bench::Report(full, tenth, runs, rounds);
  return 0;
}

// Times the source discovery of the wizard on two generated trees, a full one and one a tenth of
// its size: the source listing, the directory macros, the object directory with the macros, and
// a library make file of every listed file, each against `find` listing the same files with
// their sizes and dates. Prints the best times, the ratios to find and the growth from the
// small tree to the large one, with the target of each.
//
// Each tree is measured in a process of its own, so neither size runs in a heap that the other
// has grown and scattered. The make file's time is the writer's work; writing the file out,
// its fsync and rename are timed apart (disk time, a row of its own without a target).
#include <sys/wait.h>
#include <unistd.h>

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

// Writes the library make file of every listed file; returns the milliseconds that finishing
// the file took on the disk.
double WriteLibrary(TQuillet& project, const List<DirMacro>& macros,
                    const List<std::string>& listing) {
  DiskTimedHost host(CurrentHost());
  const ScopedHost timed(host);
  project.aMacros = macros.Clone();  // the writer flags the macros it writes
  const List<std::string> selection;
  ADDALLFILES(listing, selection);
  BUILDLIBFILES(selection, project);
  if (!project.WriteLibMakeFile().ok) {
    std::fprintf(stderr, "the make file could not be written\n");
    std::exit(1);
  }
  return host.DiskMs();
}

TreeResult Measure(const std::string& tree, int runs) {
  if (chdir(tree.c_str()) != 0) {
    std::fprintf(stderr, "cannot enter %s\n", tree.c_str());
    std::exit(1);
  }
  TQuillet project;
  PrepareProject(project);
  const List<DirMacro> macros = project.aMacros.Clone();
  const List<std::string> listing = GETSOURCEFILES();
  List<std::string> selection;
  ADDALLFILES(listing, selection);

  TreeResult result;
  result.shape = MeasureShape(listing);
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
  result.ms[4] = BestOf(runs, kBudgetMs, [&] { ADDALLFILES(listing, List<std::string>()); });
  result.ms[5] = BestOf(runs, kBudgetMs, [&] { BUILDLIBFILES(selection.Clone(), project); });
  const SplitTimes make_file =
      BestOfSplit(runs, kBudgetMs, [&] { return WriteLibrary(project, macros, listing); });
  result.ms[6] = make_file.work_ms;
  result.ms[kDiskStep] = make_file.disk_ms;
  return result;
}

// Measures the tree in a child process and returns what the child measured.
TreeResult MeasureApart(const std::string& tree, int runs) {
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
    const TreeResult result = Measure(tree, runs);
    const bool sent = write(fds[1], &result, sizeof result) == sizeof result;
    _exit(sent ? 0 : 1);
  }
  close(fds[1]);
  TreeResult result;
  const bool received = read(fds[0], &result, sizeof result) == sizeof result;
  close(fds[0]);
  int status = 0;
  if (!received || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "measuring %s failed\n", tree.c_str());
    std::exit(1);
  }
  return result;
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
void Report(const TreeResult& full, const TreeResult& tenth, int runs) {
  std::printf("best of %d runs (warm cache), each tree in a fresh process, times in ms\n", runs);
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
  int arg = 1;
  if (arg + 1 < argc && std::strcmp(argv[arg], "--runs") == 0) {
    runs = std::atoi(argv[arg + 1]);
    arg += 2;
  }
  if (argc - arg != 2 || runs < 1) {
    std::fprintf(stderr, "usage: %s [--runs N] FULL_TREE TENTH_TREE\n", argv[0]);
    return 2;
  }
  const quillet::bench::TreeResult full = quillet::bench::MeasureApart(argv[arg], runs);
  const quillet::bench::TreeResult tenth = quillet::bench::MeasureApart(argv[arg + 1], runs);
  // The targets are reported, not enforced: the exit status tells only whether the bench ran.
  quillet::bench::Report(full, tenth, runs);
  return 0;
}

// The progress of long walks: silent while a walk is quick, counts that grow while it lasts,
// and a last report with the whole tree's counts once it has ended.
#include "scan/walk_progress.h"

#include <gtest/gtest.h>

#include <vector>

#include "scan/dir_macros.h"
#include "scan/listings.h"
#include "support/memory_host.h"

namespace quillet {
namespace {

using namespace std::chrono_literals;

// A clock that moves on by `g_tick` each time it is read.
std::chrono::steady_clock::time_point g_now;
std::chrono::milliseconds g_tick{0};

std::chrono::steady_clock::time_point TickingClock() {
  g_now += g_tick;
  return g_now;
}

class Recorder : public ScanListener {
 public:
  void LeftOut(const std::vector<LeftOutPath>&) override {}
  void Progress(const ScanProgress& progress) override { reports.push_back(progress); }
  std::vector<ScanProgress> reports;
};

// 40 directories below the project, each with two sources and a file no listing takes.
class WalkProgressTest : public ::testing::Test {
 protected:
  WalkProgressTest() : scoped_host_(host_), scoped_listener_(recorder_), clock_(TickingClock) {
    host_.SetCurDir("proj");
    for (int d = 0; d < kDirs; ++d) {
      const std::string dir = "d" + std::to_string(d) + "\\";
      host_.AddFile(dir + "a.prg");
      host_.AddFile(dir + "b.c");
      host_.AddFile(dir + "notes.txt");
    }
  }

  static constexpr int kDirs = 40;
  MemoryHost host_;
  ScopedHost scoped_host_;
  Recorder recorder_;
  ScopedScanListener scoped_listener_;
  ScopedWalkClock clock_;
};

TEST_F(WalkProgressTest, QuickWalkReportsNothing) {
  g_tick = 0ms;
  EXPECT_EQ(GETSOURCEFILES().Len(), 2u * kDirs);
  EXPECT_EQ(GETSOURCEDIRMACROS().Len(), kDirs + 1u);
  EXPECT_TRUE(recorder_.reports.empty());
}

TEST_F(WalkProgressTest, LongWalkReportsGrowingCountsThenTheTotal) {
  // Each look at the clock (every few directories) finds 100 ms gone.
  g_tick = 100ms;
  const std::size_t listed = GETSOURCEFILES().Len();
  ASSERT_GE(recorder_.reports.size(), 3u);
  const ScanProgress& last = recorder_.reports.back();
  EXPECT_TRUE(last.finished);
  EXPECT_EQ(last.dirs, kDirs + 1u);  // the project's own directory too
  EXPECT_EQ(last.files, listed);
  for (std::size_t i = 0; i + 1 < recorder_.reports.size(); ++i) {
    const ScanProgress& report = recorder_.reports[i];
    SCOPED_TRACE(i);
    EXPECT_FALSE(report.finished);
    EXPECT_GT(report.dirs, 0u);
    EXPECT_EQ(report.files, 2 * report.dirs - 2);  // the project's own directory has no source
    if (i > 0) {
      EXPECT_GT(report.dirs, recorder_.reports[i - 1].dirs);
    }
  }
  // Nothing is told before the walk has lasted 300 ms: three looks of 100 ms each.
  EXPECT_GE(recorder_.reports.front().dirs, 3u * 8u);
}

TEST_F(WalkProgressTest, DirectoryWalkCountsDirectoriesOnly) {
  g_tick = 100ms;
  GETSOURCEDIRMACROS();
  ASSERT_FALSE(recorder_.reports.empty());
  EXPECT_EQ(recorder_.reports.back().dirs, kDirs + 1u);
  EXPECT_EQ(recorder_.reports.back().files, 0u);
}

}  // namespace
}  // namespace quillet

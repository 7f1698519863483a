// The cleanups of an ending process: their registry, and the temporary files of writes that a
// signal interrupts, however many writes came before.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "host/fatal_signals.h"
#include "host/posix_host.h"
#include "support/temp_dir.h"

namespace quillet {
namespace {

// The registry of cleanups is the process's own and keeps what it holds for good: each test
// below runs in a child process of its own.
std::string g_ran;

template <int N>
void Cleanup() {
  g_ran += std::to_string(N) + " ";
}

template <int... N>
int RegisterAll(std::integer_sequence<int, N...>) {
  return (0 + ... + (OnFatalSignal(Cleanup<N>) ? 1 : 0));
}

// Registered cleanups run newest first, each once however often it was registered.
void RunNewestFirst() {
  if (!OnFatalSignal(Cleanup<1>) || !OnFatalSignal(Cleanup<2>) || !OnFatalSignal(Cleanup<3>) ||
      !OnFatalSignal(Cleanup<2>)) {
    std::exit(2);
  }
  RunFatalSignalCleanups();
  std::exit(g_ran == "3 2 1 " ? 0 : 1);
}

// The registry holds a few dozen: a registration beyond them is refused, one already held is
// not refused, and every held one runs.
void RefuseBeyondTheSlots() {
  const int kept = RegisterAll(std::make_integer_sequence<int, 40>());
  if (kept >= 40 || kept < 16) std::exit(1);
  if (!OnFatalSignal(Cleanup<0>)) std::exit(2);
  RunFatalSignalCleanups();
  std::string want;
  for (int n = kept - 1; n >= 0; --n) want += std::to_string(n) + " ";
  std::exit(g_ran == want ? 0 : 3);
}

TEST(FatalSignalCleanupsTest, RunNewestFirstAndOnceEach) {
  EXPECT_EXIT(RunNewestFirst(), ::testing::ExitedWithCode(0), "");
}

TEST(FatalSignalCleanupsTest, ARegistrationBeyondTheSlotsIsRefused) {
  EXPECT_EXIT(RefuseBeyondTheSlots(), ::testing::ExitedWithCode(0), "");
}

// A process started with an ending signal ignored (under nohup) keeps it ignored; the others
// end it.
void KeepIgnoredHangUp() {
  signal(SIGHUP, SIG_IGN);
  InstallFatalSignalHandling();
  raise(SIGHUP);
  std::exit(signal(SIGINT, SIG_DFL) != SIG_DFL ? 0 : 1);
}

TEST(FatalSignalCleanupsTest, ASignalIgnoredAtStartStaysIgnored) {
  EXPECT_EXIT(KeepIgnoredHangUp(), ::testing::ExitedWithCode(0), "");
}

// Every write frees its temporary file's slot, finished or dropped: after more writes than
// there are slots, the one a signal interrupts still leaves no temporary file.
TEST(FatalSignalCleanupsTest, WritesBeyondTheSlotsStillLeaveNoTemporaryFile) {
  TempDir tmp;
  const auto write_then_end = [&] {
    InstallFatalSignalHandling();
    PosixHost host;
    for (int n = 0; n < 20; ++n) {
      auto finished = host.CreateFile(tmp.path() + "/f" + std::to_string(n) + ".bc");
      finished->Write("x");
      if (!finished->Close().ok) _exit(1);
      auto dropped = host.CreateFile(tmp.path() + "/dropped.bc");
      dropped->Write("y");
      if (!dropped->Prepare().ok) _exit(1);
      dropped->Discard();
    }
    auto interrupted = host.CreateFile(tmp.path() + "/last.bc");
    interrupted->Write("z");
    if (!interrupted->Prepare().ok) _exit(1);
    raise(SIGTERM);
    _exit(2);
  };
  EXPECT_EXIT(write_then_end(), ::testing::KilledBySignal(SIGTERM), "");
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(tmp.path()))
    names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  std::vector<std::string> want;
  for (int n = 0; n < 20; ++n) want.push_back("f" + std::to_string(n) + ".bc");
  std::sort(want.begin(), want.end());
  EXPECT_EQ(names, want);
}

}  // namespace
}  // namespace quillet

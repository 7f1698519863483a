// Runs of the real program when its host fails it: a start directory that is gone, a make
// file that leads to a FIFO, a rename that fails in the last step of writing, a file-size
// limit. Each is reported with its own status, the old make file stays and no temporary file
// is left.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "e2e/session_run.h"
#include "e2e/session_scripts.h"
#include "support/files.h"
#include "support/temp_dir.h"

namespace quillet {
namespace {

using ::testing::HasSubstr;

// A library of one source whose make file lib.bc is written by Done.
const std::string kLibraryDone = kToLibraryInitOptions + R"(type 4755 lib
click 106
page WIZARD2
click 120
page 1541
click 1546
)" + kDone;

class HostFaultRunTest : public ::testing::Test {
 protected:
  HostFaultRunTest() {
    tree.WriteFile("x.prg", "* x.prg\r\n");
    tree.WriteFile("lib.bc", "old\r\n");
  }

  // The old make file stayed, and nothing else appeared.
  void ExpectOldMakeFile() const {
    EXPECT_EQ(ReadFile(tree.path() + "/lib.bc"), "old\r\n");
    EXPECT_EQ(FilesBelow(tree.path()), (std::set<std::string>{"lib.bc", "x.prg"}));
  }

  TempDir tree;
  TempDir scratch;
};

// The replay and the windowed wizard (kept off any display, so that it could not open a
// window) both end in one line.
TEST_F(HostFaultRunTest, AStartDirectoryThatIsGoneEndsBeforeTheFirstPage) {
  const std::string gone = tree.MakeDirs("gone");
  const auto remove_start_directory = [&] {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    rmdir(gone.c_str());
  };
  std::ofstream(scratch.path() + "/session", std::ios::binary) << kLibraryDone;
  for (const char* mode : {"--replay", ""}) {
    const std::vector<std::string> args =
        *mode != '\0' ? std::vector<std::string>{mode, scratch.path() + "/session"}
                      : std::vector<std::string>{};
    tree.MakeDirs("gone");
    const SessionRun run = RunQuillet(gone, scratch.path(), args, "", remove_start_directory);
    EXPECT_EQ(run.status, 2) << mode;
    EXPECT_THAT(run.err, HasSubstr("the current directory cannot be used")) << mode;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
  ExpectOldMakeFile();
}

// As root, a make file linked to /dev/null would otherwise destroy the device.
TEST_F(HostFaultRunTest, AMakeFileLinkedToAFifoIsRefused) {
  const std::string fifo = tree.path() + "/fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  std::filesystem::remove(tree.path() + "/lib.bc");
  std::filesystem::create_symlink("fifo", tree.path() + "/lib.bc");
  const SessionRun run = ReplaySession(tree.path(), scratch.path(), kLibraryDone);
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_THAT(run.err, HasSubstr("Could not write lib.bc: " + fifo + " is not a regular file"));
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
  EXPECT_TRUE(std::filesystem::is_symlink(tree.path() + "/lib.bc"));
  EXPECT_EQ(FilesBelow(tree.path()), (std::set<std::string>{"x.prg"}));
}

TEST_F(HostFaultRunTest, AFailedRenameIsReportedWithStatus1) {
  const auto fail_the_rename = [] {
    setenv("LD_PRELOAD", QUILLET_FAIL_RENAME_LIB, 1);
    setenv("QUILLET_FAIL_RENAME", "/lib.bc", 1);
    const char* asan = std::getenv("ASAN_OPTIONS");
    setenv("ASAN_OPTIONS",
           (std::string(asan != nullptr ? asan : "") + ":verify_asan_link_order=0").c_str(), 1);
  };
  const SessionRun run =
      ReplaySession(tree.path(), scratch.path(), kLibraryDone, "", fail_the_rename);
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_THAT(run.err, HasSubstr("Could not write lib.bc: Input/output error"));
  ExpectOldMakeFile();
}

// A signal that comes while the temporary file is being created, before its open returns,
// still removes it: the file is held for removal before it exists.
TEST_F(HostFaultRunTest, ASignalWhileTheTemporaryFileIsCreatedLeavesNothing) {
  const auto signal_on_create = [] {
    setenv("LD_PRELOAD", QUILLET_SIGNAL_ON_CREATE_LIB, 1);
    setenv("QUILLET_SIGNAL_ON_CREATE", "1", 1);
    const char* asan = std::getenv("ASAN_OPTIONS");
    setenv("ASAN_OPTIONS",
           (std::string(asan != nullptr ? asan : "") + ":verify_asan_link_order=0").c_str(), 1);
  };
  const SessionRun run =
      ReplaySession(tree.path(), scratch.path(), kLibraryDone, "", signal_on_create);
  EXPECT_EQ(run.status, -1) << "not ended by the signal: " << run.err;
  ExpectOldMakeFile();
}

TEST_F(HostFaultRunTest, AWriteBeyondTheFileSizeLimitIsReportedWithStatus1) {
  const auto limit_file_size = [] {
    const rlimit limit{512, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
  };
  const SessionRun run =
      ReplaySession(tree.path(), scratch.path(), kLibraryDone, "", limit_file_size);
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_THAT(run.err, HasSubstr("Could not write lib.bc: File too large"));
  ExpectOldMakeFile();
}

}  // namespace
}  // namespace quillet

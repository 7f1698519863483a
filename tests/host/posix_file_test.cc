// Writing a file on the POSIX host when things go wrong: targets that are no regular file, a
// rename that fails, the file-size limit and fatal signals in the middle of a write. In every
// case the old file stays and no temporary file is left behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "host/fatal_signals.h"
#include "host/posix_host.h"
#include "support/files.h"
#include "support/temp_dir.h"

namespace quillet {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// Bytes of a make file well beyond the write buffer, in lines of mixed length.
std::string BigText() {
  std::string text;
  for (int line = 0; text.size() < 300 * 1024; ++line) {
    text.append(static_cast<std::size_t>(line % 97), 'a' + line % 26).append("\r\n");
  }
  return text;
}

void MakeSocket(const std::string& path) {
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  close(fd);
}

class PosixWriteFaultsTest : public ::testing::Test {
 protected:
  TempDir tmp;
  PosixHost host;
};

TEST_F(PosixWriteFaultsTest, StreamsPiecesOfAnySizeAndTouchesNothingBeforeCommit) {
  const std::string target = tmp.WriteFile("big.bc", "old");
  const std::string text = BigText();
  auto file = host.CreateFile(target);
  // Pieces below, at and above the buffer's size.
  const std::size_t pieces[] = {1, 70, 64 * 1024, 100 * 1024 + 3};
  std::size_t at = 0;
  for (std::size_t k = 0; at < text.size(); ++k) {
    const std::size_t size = std::min(pieces[k % 4], text.size() - at);
    file->Write(std::string_view(text).substr(at, size));
    at += size;
  }
  EXPECT_EQ(ReadFile(target), "old");
  ASSERT_TRUE(file->Prepare().ok);
  EXPECT_EQ(ReadFile(target), "old");
  ASSERT_TRUE(file->Commit().ok);
  EXPECT_EQ(ReadFile(target), text);
  EXPECT_EQ(AllNames(tmp.path()), (Names{"big.bc"}));
}

TEST_F(PosixWriteFaultsTest, TargetsThatAreNoRegularFileAreNeverReplaced) {
  ASSERT_EQ(mkfifo((tmp.path() + "/pipe").c_str(), 0644), 0);
  MakeSocket(tmp.path() + "/sock");
  fs::create_symlink("pipe", tmp.path() + "/to_pipe.bc");
  fs::create_symlink("sock", tmp.path() + "/hop");
  fs::create_symlink("hop", tmp.path() + "/to_sock.bc");
  struct Case {
    std::string name;
    std::string reason;
  };
  const Case cases[] = {
      {"pipe", "pipe is not a regular file"},
      {"to_pipe.bc", tmp.path() + "/pipe is not a regular file"},
      {"to_sock.bc", tmp.path() + "/sock is not a regular file"},
  };
  ScopedCwd cwd(tmp.path());
  for (const Case& c : cases) {
    auto file = host.CreateFile(c.name);
    file->Write("new\r\n");
    const FileResult result = file->Close();
    EXPECT_FALSE(result.ok) << c.name;
    EXPECT_EQ(result.path, c.name);
    EXPECT_EQ(result.reason, c.reason);
  }
  EXPECT_TRUE(fs::is_fifo(tmp.path() + "/pipe"));
  EXPECT_TRUE(fs::is_socket(tmp.path() + "/sock"));
  EXPECT_EQ(AllNames(tmp.path()), (Names{"hop", "pipe", "sock", "to_pipe.bc", "to_sock.bc"}));
}

TEST_F(PosixWriteFaultsTest, AFailedRenameIsReportedAndLeavesNoTemporaryFile) {
  const std::string target = tmp.WriteFile("proj.bc", "old");
  auto file = host.CreateFile(target);
  file->Write("new\r\n");
  ASSERT_TRUE(file->Prepare().ok);
  // Between preparing and committing, the target became a directory: the rename fails.
  fs::remove(target);
  tmp.WriteFile("proj.bc/keep", "kept");
  const FileResult result = file->Commit();
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.path, target);
  EXPECT_EQ(result.reason, "Is a directory");
  EXPECT_EQ(ReadFile(target + "/keep"), "kept");
  EXPECT_EQ(AllNames(tmp.path()), (Names{"proj.bc"}));
}

// In a child process (the limit and the signal dispositions are the process's): a write beyond
// the file-size limit fails with EFBIG, in the middle of the stream, and is reported.
TEST_F(PosixWriteFaultsTest, AWriteBeyondTheFileSizeLimitFailsAndKeepsTheOldFile) {
  const std::string target = tmp.WriteFile("proj.bc", "old");
  const auto write_beyond_limit = [&] {
    InstallFatalSignalHandling();
    const rlimit limit{100 * 1024, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
    auto file = host.CreateFile(target);
    file->Write(BigText());
    const FileResult result = file->Close();
    _exit(!result.ok && result.reason == "File too large" ? 0 : 1);
  };
  EXPECT_EXIT(write_beyond_limit(), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(ReadFile(target), "old");
  EXPECT_EQ(AllNames(tmp.path()), (Names{"proj.bc"}));
}

// A signal that ends the process removes the temporary files in flight, written or prepared,
// and the process still ends by that signal.
TEST_F(PosixWriteFaultsTest, EndingSignalsRemoveTheTemporaryFilesInFlight) {
  const std::string target = tmp.WriteFile("proj.bc", "old");
  const auto end_while_writing = [&](int signal_number) {
    InstallFatalSignalHandling();
    auto prepared = host.CreateFile(target);
    prepared->Write("new\r\n");
    if (!prepared->Prepare().ok) _exit(1);
    auto writing = host.CreateFile(tmp.path() + "/other.bc");
    writing->Write(BigText());
    raise(signal_number);
    _exit(2);
  };
  for (int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
    EXPECT_EXIT(end_while_writing(signal_number), ::testing::KilledBySignal(signal_number), "")
        << strsignal(signal_number);
    EXPECT_EQ(ReadFile(target), "old");
    EXPECT_EQ(AllNames(tmp.path()), (Names{"proj.bc"})) << strsignal(signal_number);
  }
}

}  // namespace
}  // namespace quillet

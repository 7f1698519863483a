// What a write on Windows does to the files beside it: a file that holds the same bytes stays
// as it is, a replaced file can be kept as NAME.bak, and temporary files that killed runs left
// are removed; and what the host tells of the file a name reaches (trailing dots and blanks,
// letter case).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "host/file_chunks.h"
#include "host/win32_api.h"
#include "host/win32_host.h"
#include "host/win32_text.h"
#include "support/chunk_cases.h"
#include "support/files.h"
#include "support/temp_dir.h"

namespace quillet {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// The file's id and last-write time.
struct Facts {
  std::string id;
  unsigned long long written = 0;
};
Facts FactsOf(const Win32Host& host, const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  EXPECT_TRUE(GetFileAttributesExW(WideFromAnsi(path).c_str(), GetFileExInfoStandard, &data));
  return {host.FileIdentity(path),
          (static_cast<unsigned long long>(data.ftLastWriteTime.dwHighDateTime) << 32) |
              data.ftLastWriteTime.dwLowDateTime};
}

// Keeps every file a write replaces.
bool KeepAny(std::string_view) {
  return true;
}

class Win32OutFileTest : public ::testing::Test {
 protected:
  FileResult Write(const std::string& name, const std::string& bytes, bool keep = false) {
    auto file = host.CreateFile(tmp.path() + "\\" + name);
    if (keep) file->KeepReplacedCopy(KeepAny);
    file->Write(bytes);
    return file->Close();
  }
  TempDir tmp;
  Win32Host host;
};

TEST_F(Win32OutFileTest, SameBytesLeaveTheFileAsItIs) {
  const std::string target = tmp.WriteFile("proj.bc", "same\r\n");
  ASSERT_TRUE(SetExampleTime(target));
  const Facts before = FactsOf(host, target);
  const FileResult result = Write("proj.bc", "same\r\n", true);
  EXPECT_TRUE(result.ok && result.unchanged) << result.reason;
  const Facts after = FactsOf(host, target);
  EXPECT_EQ(after.id, before.id);
  EXPECT_EQ(after.written, before.written);
  EXPECT_EQ(AllNames(tmp.path()), (Names{"proj.bc"}));
  EXPECT_TRUE(Write("proj.bc", "same\r\n\r\n").ok);
  EXPECT_EQ(ReadFile(target), "same\r\n\r\n");
}

// The commit compares the bytes a chunk at a time: a difference at either end or on either side
// of a chunk's end, and a file longer or shorter by a byte, are found; only then is the test of
// a copy asked, with the file's bytes.
TEST_F(Win32OutFileTest, TheCommitFindsEveryDifferenceAtAndAroundTheChunkSize) {
  const std::string ours(2 * kFileChunkBytes + 1, 'q');
  ExpectEveryDifferenceReplaced(host, tmp, "proj.bc", ours);
  ExpectSameBytesLeftInPlace(host, tmp, "proj.bc", ours);
}

TEST_F(Win32OutFileTest, TheCommitDecidesOnTheFileAsItIsThen) {
  ExpectCommitDecidesOnTheFileAsItIsThen(host, tmp, "proj.bc");
}

TEST_F(Win32OutFileTest, AReplacedFileIsKeptAsBakWhenAskedFor) {
  tmp.WriteFile("proj.bc", "edited\r\n");
  const FileResult result = Write("proj.bc", "new\r\n", true);
  ASSERT_TRUE(result.ok) << result.reason;
  EXPECT_EQ(result.backup, tmp.path() + "\\proj.bc.bak");
  EXPECT_EQ(ReadFile(tmp.path() + "/proj.bc"), "new\r\n");
  EXPECT_EQ(ReadFile(tmp.path() + "/proj.bc.bak"), "edited\r\n");
  EXPECT_EQ(AllNames(tmp.path()), (Names{"proj.bc", "proj.bc.bak"}));
}

TEST_F(Win32OutFileTest, AWriteRemovesWhatKilledRunsLeftForItsTargetOnly) {
  tmp.WriteFile("proj.bc", "old");
  // No process has an id that is no multiple of four.
  const std::string ended = "4294967295";
  const std::string ours = std::to_string(GetCurrentProcessId());
  const Names kept = {".proj.bc.tmp" + ours + "-1", ".other.bc.tmp" + ended + "-1",
                      ".proj.bc.tmp" + ended + "-x"};
  tmp.WriteFile(".proj.bc.tmp" + ended + "-3", "left");
  for (const std::string& name : kept) tmp.WriteFile(name, "left");
  ASSERT_TRUE(Write("proj.bc", "new").ok);
  Names expected = kept;
  expected.push_back("proj.bc");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(AllNames(tmp.path()), expected);
}

TEST_F(Win32OutFileTest, ANameReachesTheFileWindowsTakesItFor) {
  const std::string real = tmp.WriteFile("util.prg", "* util\r\n");
  const std::string id = host.FileIdentity(real);
  ASSERT_FALSE(id.empty());
  for (const char* name : {"util.prg.", "util.prg . .", "UTIL.PRG", "Util.Prg.."}) {
    const std::string path = tmp.path() + "\\" + name;
    EXPECT_EQ(host.FileIdentity(path), id) << name;
    EXPECT_EQ(Upper(host.ReachedName(path)), Upper(host.ReachedName(real))) << name;
  }
  EXPECT_EQ(host.FileIdentity(tmp.path() + "\\none.prg"), "");
  EXPECT_EQ(host.ReadWholeFile(real + ".").bytes, "* util\r\n");
}

// A name that reaches a device is not read (a console would wait for input for ever); the
// console, where the process has none, cannot even be opened.
TEST_F(Win32OutFileTest, ADeviceIsNotRead) {
  for (const char* name : {"NUL", "nul.bc", "CON"}) {
    const FileBytes read = host.ReadWholeFile(tmp.path() + "\\" + name);
    EXPECT_EQ(read.status, FileBytes::Status::kUnreadable) << name;
    if (std::string(name) != "CON") {
      EXPECT_EQ(read.reason, "not a regular file") << name;
    }
  }
}

}  // namespace
}  // namespace quillet

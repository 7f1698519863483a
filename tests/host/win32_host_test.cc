// The Win32 host on a real scratch directory: listings with the project's own mask rules,
// attributes set by the test, times, directories, identities and file writing. The fixtures set
// hidden, system and read-only attributes themselves, and nothing relies on the file system's
// own wildcard matching or order (Wine's differ from Windows').
#include "host/win32_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "host/win32_api.h"
#include "host/win32_text.h"
#include "support/files.h"
#include "support/temp_dir.h"
#include "support/win32_kept_names.h"

namespace quillet {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

Names NamesOf(const std::vector<DirEntry>& entries) {
  Names names;
  for (const auto& entry : entries) names.push_back(entry.name);
  return names;
}

void SetAttributes(const std::string& path, DWORD attributes) {
  ASSERT_TRUE(SetFileAttributesW(WideFromAnsi(path).c_str(), attributes)) << path;
}

class Win32HostTest : public ::testing::Test {
 protected:
  TempDir tmp;
  Win32Host host;
};

TEST_F(Win32HostTest, MasksFollowTheListingRulesWithoutHiddenOrSystemEntries) {
  for (const char* name : {"b.PRG", "a.prg", "C.prg", "a_.prg", "README", "util.c", "x.prgx",
                           "hidden.prg", "system.prg"}) {
    tmp.WriteFile(name, "");
  }
  tmp.MakeDirs("src");
  tmp.MakeDirs("my.lib");
  tmp.MakeDirs("secret");
  SetAttributes(tmp.path() + "/hidden.prg", FILE_ATTRIBUTE_HIDDEN);
  SetAttributes(tmp.path() + "/system.prg", FILE_ATTRIBUTE_SYSTEM);
  SetAttributes(tmp.path() + "/secret", FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN);
  const std::string dir = tmp.path() + "\\";

  // "*." is the program's own rule: names without a point, and the dot entries.
  EXPECT_EQ(NamesOf(host.Directory(dir + "*.", true)), (Names{".", "..", "README", "src"}));
  EXPECT_EQ(NamesOf(host.Directory(dir + "*.", false)), (Names{"README"}));
  // x.prgx matches "*.prg" by its 8.3 short name where the volume keeps one ending in ".PRG".
  wchar_t short_name[MAX_PATH] = {};
  GetShortPathNameW(WideFromAnsi(dir + "x.prgx").c_str(), short_name, MAX_PATH);
  const std::wstring short_path = short_name;
  const bool short_prg =
      short_path.size() > 4 && short_path.substr(short_path.size() - 4) == L".PRG";
  Names prg_and_c{"a.prg", "a_.prg", "b.PRG", "C.prg"};
  if (short_prg) prg_and_c.push_back("x.prgx");
  prg_and_c.push_back("util.c");
  EXPECT_EQ(NamesOf(host.ListDirectory(dir, {"*.prg", "*.C"}, false)), prg_and_c);
  EXPECT_EQ(NamesOf(host.Directory(dir + "*", true)),
            (Names{".", "..", "a.prg", "a_.prg", "b.PRG", "C.prg", "my.lib", "README", "src",
                   "util.c", "x.prgx"}));
  EXPECT_TRUE(host.Directory(dir + "missing\\*", true).empty());
}

TEST_F(Win32HostTest, AttributeLettersInTheirFixedOrder) {
  tmp.WriteFile("plain.txt", "");
  tmp.WriteFile("locked.txt", "");
  tmp.WriteFile("kept.txt", "");
  tmp.MakeDirs("dir");
  SetAttributes(tmp.path() + "/plain.txt", FILE_ATTRIBUTE_NORMAL);
  SetAttributes(tmp.path() + "/locked.txt", FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE);
  SetAttributes(tmp.path() + "/kept.txt", FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_TEMPORARY);
  std::map<std::string, std::string> letters;
  for (const auto& entry : host.ListDirectory(tmp.path(), {"*"}, true)) {
    letters[entry.name] = entry.attributes;
  }
  // A directory may carry more letters than "D" (Windows adds none, other file systems may).
  ASSERT_EQ(letters.count("dir"), 1u);
  EXPECT_EQ(letters["dir"].substr(0, 1), "D");
  EXPECT_EQ(letters["locked.txt"], "RA");
  // Wine keeps neither the temporary bit nor a file without the archive bit; Windows keeps both.
  EXPECT_TRUE(letters["kept.txt"] == "AT" || letters["kept.txt"] == "A") << letters["kept.txt"];
  EXPECT_TRUE(letters["plain.txt"] == "" || letters["plain.txt"] == "A") << letters["plain.txt"];
  SetAttributes(tmp.path() + "/locked.txt", FILE_ATTRIBUTE_NORMAL);
}

TEST_F(Win32HostTest, SizesLocalTimesAndDirectoryIdentity) {
  const std::string file = tmp.WriteFile("a.prg", "12345");
  ASSERT_TRUE(SetExampleTime(file));
  tmp.MakeDirs("src");

  const auto entries = host.ListDirectory(tmp.path(), {"*"}, true);
  ASSERT_EQ(NamesOf(entries), (Names{".", "..", "a.prg", "src"}));
  EXPECT_EQ(entries[2].size, 5u);
  EXPECT_EQ(DateText(entries[2].date), "12/21/02");
  EXPECT_EQ(entries[2].time, "10:11:12");
  EXPECT_EQ(entries[3].size, 0u);

  const WalkRead read = host.ListForWalk(tmp.path(), "*", {"*.prg"});
  ASSERT_EQ(NamesOf(read.dirs), (Names{"src"}));
  EXPECT_EQ(NamesOf(read.files), (Names{"a.prg"}));
  EXPECT_FALSE(read.dirs[0].id.empty());
  EXPECT_EQ(read.dirs[0].id, host.DirIdentity(tmp.path() + "\\src\\"));
  EXPECT_NE(host.DirIdentity(tmp.path()), read.dirs[0].id);
  EXPECT_EQ(host.DirIdentity(tmp.path() + "\\a.prg"), "");
  EXPECT_EQ(host.DirIdentity(tmp.path() + "\\missing"), "");
}

// A walk's reader gives each directory its own attributes and identity, and reaches
// directories whose whole path is far beyond MAX_PATH.
TEST_F(Win32HostTest, TreeReaderReadsEachDirectoryWithItsOwnFactsAtAnyDepth) {
  tmp.WriteFile("a.prg", "");
  tmp.WriteFile("src/b.c", "");
  SetAttributes(tmp.path() + "\\src", FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY);
  const std::unique_ptr<TreeReader> reader =
      host.ReadTree(tmp.path() + "\\", "*", {"*.c", "*.prg"});
  const WalkRead top = reader->Read("");
  EXPECT_EQ(top.id, host.DirIdentity(tmp.path()));
  EXPECT_NE(top.attributes.find('D'), std::string::npos);
  EXPECT_EQ(NamesOf(top.dirs), (Names{"src"}));
  EXPECT_EQ(NamesOf(top.files), (Names{"a.prg"}));
  const WalkRead src = reader->Read("src\\");
  EXPECT_EQ(src.id, host.DirIdentity(tmp.path() + "\\src"));
  EXPECT_NE(top.id, src.id);
  EXPECT_EQ(NamesOf(src.files), (Names{"b.c"}));
  SetAttributes(tmp.path() + "\\src", FILE_ATTRIBUTE_DIRECTORY);
  EXPECT_TRUE(reader->Read("missing\\").attributes.empty());

  // Twelve levels of 40 characters: a whole path of more than 480 characters.
  std::wstring deep = L"\\\\?\\" + WideFromAnsi(fs::absolute(tmp.path()).string());
  std::string rel;
  for (int level = 0; level < 12; ++level) {
    const std::string name = std::string(39, 'd') + std::to_string(level % 10);
    deep += L"\\" + WideFromAnsi(name);
    rel += name + "\\";
    ASSERT_TRUE(CreateDirectoryW(deep.c_str(), nullptr)) << level;
  }
  HANDLE file = ::CreateFileW((deep + L"\\deep.prg").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  CloseHandle(file);
  const WalkRead bottom = reader->Read(rel);
  EXPECT_EQ(NamesOf(bottom.files), (Names{"deep.prg"}));
  EXPECT_FALSE(bottom.id.empty());
  // Removed here, bottom up: the scratch directory's removal takes no path that long.
  DeleteFileW((deep + L"\\deep.prg").c_str());
  for (int level = 0; level < 12; ++level) {
    EXPECT_TRUE(RemoveDirectoryW(deep.c_str())) << level;
    deep.erase(deep.rfind(L'\\'));
  }
}

TEST_F(Win32HostTest, NamesTheAnsiCodePageCannotSpellComeMarked) {
  const std::wstring dir = WideFromAnsi(tmp.path());
  // A name in Greek and one with a CJK character: no Western code page spells them.
  for (const wchar_t* name : {L"\x03b1\x03b2.prg", L"\x4e2d.prg", L"plain.prg"}) {
    HANDLE file = ::CreateFileW((dir + L"\\" + name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    CloseHandle(file);
  }
  if (GetACP() == CP_UTF8) GTEST_SKIP() << "the ANSI code page is UTF-8: it spells every name";
  // No look-alike stands in for a missing character: "?" marks it, and no real name holds one.
  EXPECT_EQ(NamesOf(host.ListDirectory(tmp.path(), {"*.prg"}, false)),
            (Names{"?.prg", "??.prg", "plain.prg"}));
}

// Names that an ordinary path does not reach come marked: the devices' names that the system
// knows (Wine, as Windows 11, knows CON, PRN, AUX, NUL, COM1-9, LPT1-9, CONIN$ and CONOUT$, with
// any extension and blanks before it), those it may not know but earlier Windows versions do
// (COM and a superscript digit), and names ending in a point or a blank, which the system drops
// from a path.
TEST_F(Win32HostTest, NamesOfDevicesAndNamesEndingInAPointOrBlankComeReserved) {
  struct Case {
    const wchar_t* name;
    bool dir;
    bool reserved;
  };
  const Case cases[] = {
      {L"con.prg", false, true},    {L"Nul.c", false, true},     {L"AUX", false, true},
      {L"com1.prg", false, true},   {L"LPT9.C", false, true},    {L"con .prg", false, true},
      {L"nul.tar.c", false, true},  {L"prn", true, true},        {L"com\x00b2.prg", false, true},
      {L"conin$.prg", false, true}, {L"dot.prg.", false, true},  {L"blank.prg ", false, true},
      {L"d.", true, true},          {L"com0.prg", false, false}, {L"console.prg", false, false},
      {L"lpt10.c", false, false},   {L"a.con", false, false},    {L"nul_x.prg", false, false},
      {L"plain.prg", false, false},
  };
  Win32KeptNames kept(tmp.path());
  std::map<std::string, bool> want;
  for (const Case& c : cases) {
    ASSERT_TRUE(c.dir ? kept.Dir(c.name) : kept.File(c.name)) << AnsiFromWideLossy(c.name);
    want[AnsiFromWideLossy(c.name)] = c.reserved;
  }
  std::map<std::string, bool> listed;
  for (const DirEntry& entry : host.ListDirectory(tmp.path(), {"*"}, true)) {
    if (entry.name != "." && entry.name != "..") listed[entry.name] = entry.reserved;
  }
  EXPECT_EQ(listed, want);
  // The walk's reads mark them alike, directories and files.
  std::map<std::string, bool> walked;
  const WalkRead read = host.ReadTree(tmp.path() + "\\", "*", {"*"})->Read("");
  for (const auto* entries : {&read.dirs, &read.files}) {
    for (const DirEntry& entry : *entries) walked[entry.name] = entry.reserved;
  }
  EXPECT_EQ(walked, want);
}

TEST_F(Win32HostTest, CurrentDriveDirectoryChangesAndMakeDirectory) {
  ScopedCwd cwd(tmp.path());
  // tmp.path() is "C:\...\quillet-test-N" on whatever drive the temporary directory is.
  const std::string drive = tmp.path().substr(0, 1);
  const std::string below_root = tmp.path().substr(3);
  EXPECT_EQ(host.CurDrive(), drive);
  EXPECT_EQ(host.CurDir(), below_root);
  EXPECT_EQ(host.MakeDir("obj"), 0);
  EXPECT_EQ(host.MakeDir("obj"), ERROR_ALREADY_EXISTS);
  EXPECT_EQ(host.MakeDir("out\\obj"), ERROR_PATH_NOT_FOUND);
  EXPECT_EQ(host.DirChange("obj"), 0);
  EXPECT_EQ(host.CurDir(), below_root + "\\obj");
  EXPECT_NE(host.DirChange("missing"), 0);
  EXPECT_EQ(host.CurDir(), below_root + "\\obj");
  EXPECT_EQ(host.DirChange(".."), 0);
  EXPECT_EQ(host.CurDir(), below_root);
  EXPECT_EQ(host.DirChange("\\"), 0);
  EXPECT_EQ(host.CurDir(), "");
  EXPECT_EQ(host.CurDrive(), drive);
}

TEST_F(Win32HostTest, OsNameAndEnvironment) {
  EXPECT_EQ(host.OsName().rfind("Windows ", 0), 0u) << host.OsName();
  EXPECT_FALSE(host.IsLinux());
  EXPECT_EQ(host.Separator(), "\\");
  SetEnvironmentVariableW(L"QUILLET_TEST_VALUE", L"linux");
  EXPECT_EQ(host.GetEnv("quillet_test_value"), "linux");
  SetEnvironmentVariableW(L"QUILLET_TEST_VALUE", nullptr);
  EXPECT_EQ(host.GetEnv("QUILLET_TEST_VALUE"), "");
}

// windows.h defines CreateFile as a macro; the host method of that name must stay ours in a
// file that includes it, reached through the interface as any caller reaches it.
TEST_F(Win32HostTest, CommittedWriteReplacesTheFileExactly) {
  const std::string target = tmp.WriteFile("proj.bc", "old content");
  Host& as_host = host;
  auto file = as_host.CreateFile(target);
  file->Write("line 1\r\n");
  file->Write("line 2\r\n");
  ASSERT_TRUE(file->Prepare().ok);
  EXPECT_EQ(ReadFile(target), "old content");
  ASSERT_TRUE(file->Commit().ok);
  EXPECT_EQ(ReadFile(target), "line 1\r\nline 2\r\n");
  EXPECT_EQ(AllNames(tmp.path()), (Names{"proj.bc"}));
}

TEST_F(Win32HostTest, UncommittedWritesLeaveTheOldFileAndNoTemporaryFile) {
  const std::string target = tmp.WriteFile("proj.bc", "old");
  {
    auto file = host.CreateFile(target);
    file->Write("new");
    ASSERT_TRUE(file->Prepare().ok);
    file->Discard();
  }
  {
    auto file = host.CreateFile(target);
    file->Write("new");
    ASSERT_TRUE(file->Prepare().ok);
  }
  EXPECT_EQ(ReadFile(target), "old");
  EXPECT_EQ(AllNames(tmp.path()), (Names{"proj.bc"}));
}

TEST_F(Win32HostTest, FailedWritesReportPathAndTheSystemsReason) {
  tmp.MakeDirs("obj");
  const std::string locked = tmp.WriteFile("locked.bc", "old");
  SetAttributes(locked, FILE_ATTRIBUTE_READONLY);
  ScopedCwd cwd(tmp.path());
  struct Case {
    const char* name;
    DWORD error;
  };
  const Case cases[] = {
      {"obj", ERROR_ACCESS_DENIED},
      {"missing\\proj.bc", ERROR_PATH_NOT_FOUND},
      {"locked.bc", ERROR_ACCESS_DENIED},
  };
  for (const auto& c : cases) {
    auto file = host.CreateFile(c.name);
    file->Write("x");
    const FileResult result = file->Close();
    EXPECT_FALSE(result.ok) << c.name;
    EXPECT_EQ(result.path, c.name);
    EXPECT_EQ(result.reason, SystemMessage(c.error)) << c.name;
    EXPECT_FALSE(result.reason.empty());
  }
  EXPECT_EQ(ReadFile(locked), "old");
  SetAttributes(locked, FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(AllNames(tmp.path()), (Names{"locked.bc", "obj"}));
}

}  // namespace
}  // namespace quillet

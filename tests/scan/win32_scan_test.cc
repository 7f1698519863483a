// The worked examples of the application and the library make file on the Win32 host: the
// fixture tree made on disk, walked, listed, selected and written by the real host, byte for
// byte the files the in-memory Windows host writes.
#include <gtest/gtest.h>

#include <algorithm>

#include "host/win32_api.h"
#include "host/win32_text.h"
#include "scan/build_lists.h"
#include "scan/dir_macros.h"
#include "scan/left_out_recorder.h"
#include "scan/listing_entry.h"
#include "scan/listings.h"
#include "scan/selection.h"
#include "support/files.h"
#include "support/temp_dir.h"
#include "support/win32_kept_names.h"
#include "support/worked_examples.h"

namespace quillet {
namespace {

class Win32ScanTest : public ::testing::Test {
 protected:
  TempDir tree_;
  ScopedCwd cwd_{tree_.path()};
  TQuillet project_;
};

// A gcc library for Win32: x.prg, an empty obj, src with a.prg and b.c.
TEST_F(Win32ScanTest, LibraryExampleByteForByte) {
  tree_.WriteFile("x.prg", "");
  tree_.MakeDirs("obj");
  tree_.WriteFile("src/b.c", "");
  tree_.WriteFile("src/a.prg", "");
  ChooseLibraryExample(project_);

  SETSOURCEMACROS(project_);
  const List<std::string> selection;
  ADDALLFILES(GETSOURCEFILES(project_.lRecurse), selection);
  BUILDLIBFILES(selection, project_);
  ASSERT_TRUE(project_.WriteLibMakeFile().ok);
  EXPECT_EQ(ReadFile(tree_.path() + "/mylib.gc"), Golden("lib_gcc_win32.gc"));
}

// A Borland application with FWH: main.prg and Main.rc, lib with tools.prg and fast.c; the
// object directory is made by the compiler options page's step.
TEST_F(Win32ScanTest, ApplicationExampleByteForByte) {
  tree_.WriteFile("main.prg", "");
  tree_.WriteFile("Main.rc", "");
  tree_.WriteFile("lib/tools.prg", "");
  tree_.WriteFile("lib/fast.c", "");
  ChooseApplicationExample(project_);

  SETSOURCEMACROS(project_);
  project_.aOut = List<std::string>();
  ADDALLFILES(GETSOURCEFILES(project_.lRecurse), project_.aOut);
  EXPECT_EQ(BUILDMAINFILES(project_).Items(),
            (std::vector<std::string>{"lib\\tools.prg", "main.prg"}));
  project_.cTopfile = "main.prg";
  ADDFILES(GETRESFILES(project_.lRecurse), project_.aRes);
  BUILDFILES(project_.aOut, project_);
  ASSERT_TRUE(project_.WriteMakeFile().ok);
  EXPECT_EQ(ReadFile(tree_.path() + "/proj.bc"), Golden("app_bcc_fwh.bc"));
}

// Files and directories whose names the ANSI code page cannot spell are left out of the
// listing and reported with it, as names that cannot stand in a make file are.
TEST_F(Win32ScanTest, NamesTheAnsiCodePageCannotSpellAreLeftOutAndReported) {
  if (GetACP() == CP_UTF8) GTEST_SKIP() << "the ANSI code page is UTF-8: it spells every name";
  tree_.MakeDirs("x");
  const std::wstring dir = WideFromAnsi(tree_.path());
  ASSERT_TRUE(CreateDirectoryW((dir + L"\\x\\\x4e2d").c_str(), nullptr));
  for (const wchar_t* name : {L"\\\x03b1\x03b2.prg", L"\\plain.prg", L"\\x\\\x4e2d\\in.prg"}) {
    HANDLE file = ::CreateFileW((dir + name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    CloseHandle(file);
  }
  LeftOutRecorder recorder;
  const List<std::string> listing = GETSOURCEFILES(true);
  ASSERT_EQ(listing.Len(), 1u);
  EXPECT_TRUE(listing.At(1).starts_with("plain.prg "));
  EXPECT_EQ(recorder.reports, (std::vector<std::vector<std::string>>{{"??.prg", "x\\?\\"}}));
}

// Sources named as devices, or ending in a point or a blank, would have a make tool open a
// device or another file: they are left out, and so are directories of such names with
// everything in them, all named in the listing's report. The flat listing leaves them out too.
// ("dot.prg." matches "*.prg" by its short name, which Wine ends in ".PRG".)
TEST_F(Win32ScanTest, NamesOfDevicesAndNamesEndingInAPointOrBlankAreLeftOutAndReported) {
  tree_.WriteFile("main.prg", "");
  tree_.WriteFile("lib/tools.c", "");
  Win32KeptNames kept(tree_.path());
  for (const wchar_t* dir : {L"aux", L"old.", L"tail ", L"lib\\com1"}) ASSERT_TRUE(kept.Dir(dir));
  for (const wchar_t* file :
       {L"con.prg", L"Nul.c", L"dot.prg.", L"lib\\LPT1.PRG", L"lib\\con .c", L"aux\\in.prg",
        L"old.\\in.prg", L"tail \\in.c", L"lib\\com1\\in.c"}) {
    ASSERT_TRUE(kept.File(file));
  }
  LeftOutRecorder recorder;
  const List<std::string> listing = GETSOURCEFILES(true);
  ASSERT_EQ(listing.Len(), 2u);
  EXPECT_EQ(EntryPath(listing.At(1)), "main.prg");
  EXPECT_EQ(EntryPath(listing.At(2)), "lib\\tools.c");
  ASSERT_EQ(recorder.reports.size(), 1u);
  std::vector<std::string> reported = recorder.reports[0];
  std::sort(reported.begin(), reported.end());
  EXPECT_EQ(reported,
            (std::vector<std::string>{"Nul.c", "aux\\", "con.prg", "dot.prg.", "lib\\LPT1.PRG",
                                      "lib\\com1\\", "lib\\con .c", "old.\\", "tail \\"}));
  // The directory macros hold no directory that the walk left out.
  project_.cObj = "";
  SETSOURCEMACROS(project_);
  ASSERT_EQ(project_.aMacros.Len(), 2u);
  EXPECT_EQ(project_.aMacros.At(2).dir, "lib\\");

  recorder.reports.clear();
  const List<std::string> flat = GETSOURCEFILES(false);
  ASSERT_EQ(flat.Len(), 1u);
  EXPECT_EQ(EntryPath(flat.At(1)), "main.prg");
  ASSERT_EQ(recorder.reports.size(), 1u);
  std::sort(recorder.reports[0].begin(), recorder.reports[0].end());
  EXPECT_EQ(recorder.reports[0], (std::vector<std::string>{"Nul.c", "con.prg", "dot.prg."}));
}

}  // namespace
}  // namespace quillet

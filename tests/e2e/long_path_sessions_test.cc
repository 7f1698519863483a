// The program started in a directory whose path is longer than PATH_MAX: the walk, the
// listing and the make file work from there as from any other directory.
#include <gtest/gtest.h>

#include <algorithm>

#include "e2e/session_run.h"
#include "e2e/session_scripts.h"
#include "support/deep_dirs.h"
#include "support/temp_dir.h"

namespace quillet {
namespace {

TEST(LongPathSessionTest, ALibraryIsWrittenFromADirectoryLongerThanPathMax) {
  TempDir tree;
  TempDir scratch;
  const DeepDirs deep(tree.path(), 31, 200);
  ASSERT_TRUE(deep.AddFile(30, "main.prg"));
  ASSERT_TRUE(deep.AddFile(31, "u.prg"));
  const std::string start = tree.path() + "/" + deep.Rel(30);
  ASSERT_GT(start.size(), 6000u);
  const std::string sub = deep.Rel(31).substr(deep.Rel(30).size());

  const SessionRun run =
      ReplaySession(start, scratch.path(), kToLibraryInitOptions + R"(type 4755 deep
check 4758
option 4766
click 106
page WIZARD2
click 120
page 1541
click 1546
click 1548
)");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::optional<std::string> make_file = deep.ReadFile(30, "deep.gc");
  ASSERT_TRUE(make_file.has_value());
  const std::vector<std::string> lines = FileLines(*make_file);
  // The sub-directory's file is named through its directory macro.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "PRGFILES = $(SRC02)\\u.prg main.prg $(PS) "),
            lines.end());
  const std::string sub_dir = sub.substr(0, sub.size() - 1);  // the macro has no last "/"
  EXPECT_NE(std::find(lines.begin(), lines.end(), "SRC02 = " + sub_dir + " "), lines.end());
}

// A tree 60 levels deep with names of 200 characters: every file, however long its path, is in
// the make file through its directory's macro, and every macro is defined with its directory.
TEST(LongPathSessionTest, EveryFileOfATreeDeeperThanPathMaxReachesTheMakeFile) {
  TempDir tree;
  TempDir scratch;
  const DeepDirs deep(tree.path(), 60, 200);
  ASSERT_TRUE(deep.AddFile(0, "main.prg"));
  for (int level = 5; level <= 60; level += 5) {
    ASSERT_TRUE(deep.AddFile(level, "f" + std::to_string(level) + ".prg"));
  }
  const SessionRun run =
      ReplaySession(tree.path(), scratch.path(), kToLibraryInitOptions + R"(type 4755 deep
check 4758
option 4766
click 106
page WIZARD2
click 120
page 1541
click 1546
click 1548
)");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::optional<std::string> make_file = deep.ReadFile(0, "deep.gc");
  ASSERT_TRUE(make_file.has_value());
  const std::vector<std::string> lines = FileLines(*make_file);
  for (int level = 5; level <= 60; level += 5) {
    // The walk numbers the macros from the start directory down, the object directory made
    // there second: level n has SRC(n + 2).
    const std::string macro = (level + 2 < 10 ? "SRC0" : "SRC") + std::to_string(level + 2);
    EXPECT_NE(make_file->find("$(" + macro + ")\\f" + std::to_string(level) + ".prg"),
              std::string::npos)
        << level;
    const std::string dir = deep.Rel(level);
    EXPECT_NE(
        std::find(lines.begin(), lines.end(), macro + " = " + dir.substr(0, dir.size() - 1) + " "),
        lines.end())
        << level;
  }
}

}  // namespace
}  // namespace quillet

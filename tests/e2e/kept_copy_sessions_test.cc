// A make file that holds lines Quillet would not write (a hand edit) is not lost when a run
// replaces it: the old one is kept as NAME.bak and the run's line says so. A make file as
// Quillet wrote it, even for other answers, is replaced without a copy.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "e2e/session_cases.h"
#include "e2e/session_run.h"
#include "support/files.h"
#include "support/temp_dir.h"

namespace quillet {
namespace {

TEST(KeptCopySessionTest, AHandEditedMakeFileIsKeptAsBakWhenReplaced) {
  TempDir tree;
  TempDir scratch;
  for (const std::string& path : kAppTree) tree.WriteFile(path, "* " + path + "\r\n");
  const std::string script = scratch.path() + "/session";
  std::ofstream(script, std::ios::binary) << kToApplicationFiles + kNextToMainFile + kDone;
  const std::string make_file = tree.path() + "/proj.bc";
  const std::string backup = make_file + ".bak";

  // The make file of other answers (another application name), then that of the script's.
  std::string other_answers = kToApplicationFiles + kNextToMainFile + kDone;
  other_answers.replace(other_answers.find("type 4871 Demo"), 14, "type 4871 Other");
  const std::string other_script = scratch.path() + "/other";
  std::ofstream(other_script, std::ios::binary) << other_answers;
  ASSERT_EQ(RunQuillet(tree.path(), scratch.path(), {"--replay", other_script}).status, 0);
  const std::string other = ReadFile(make_file).value_or("");
  ASSERT_EQ(RunQuillet(tree.path(), scratch.path(), {"--replay", script}).status, 0);
  const std::string written = ReadFile(make_file).value_or("");
  ASSERT_FALSE(written.empty());
  ASSERT_NE(other, written);

  struct Case {
    const char* what;
    std::string on_disk;  // the make file before the run
    bool kept;            // kept as proj.bc.bak
  };
  std::string edited_line = written;
  edited_line.replace(edited_line.find("ilink32"), 7, "ilink64");
  const Case cases[] = {
      {"a line added", written + "# my own rule\r\n", true},
      {"a line edited", edited_line, true},
      {"the file cut short", written.substr(0, written.size() / 2), true},
      {"another tool's make file", "all:\n\techo hi\n", true},
      {"as Quillet writes it for other answers", other, false},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(backup);
    std::ofstream(make_file, std::ios::binary | std::ios::trunc) << c.on_disk;
    const SessionRun run = RunQuillet(tree.path(), scratch.path(), {"--replay", script});
    EXPECT_EQ(run.status, 0) << c.what << run.err;
    EXPECT_EQ(ReadFile(make_file), written) << c.what;
    if (c.kept) {
      EXPECT_EQ(run.out, "Wrote proj.bc; your edited copy is proj.bc.bak\n") << c.what;
      EXPECT_EQ(ReadFile(backup), c.on_disk) << c.what;
    } else {
      EXPECT_EQ(run.out, "Wrote proj.bc\n") << c.what;
      EXPECT_FALSE(std::filesystem::exists(backup)) << c.what;
    }
  }
}

}  // namespace
}  // namespace quillet

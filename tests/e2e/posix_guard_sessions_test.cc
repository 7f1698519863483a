// A write goes to the file its name reaches, and is refused when that file is one of the
// project's sources or resource scripts or an XP file of the same run, however the name
// reaches it: a symbolic link, a chain of them, a hard link.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "e2e/session_cases.h"
#include "e2e/session_run.h"
#include "support/files.h"
#include "support/temp_dir.h"

namespace quillet {
namespace {

namespace fs = std::filesystem;

// The application of kToApplicationFiles with make file `name`, util.prg chosen.
std::string WithMakeFile(const std::string& name, bool xp_style) {
  return kToInitOptions + "type 4755 " + name + R"(
check 4758
click 106
page WIZARD2
type 4871 Demo
click 120
page 1451
select 1542 util.prg
click 1544
)" + kNextToMainFile +
         (xp_style ? kXpStyle : "") + kDone;
}

struct GuardCase {
  const char* name;
  std::string make_file;
  bool xp_style;
  std::vector<std::pair<std::string, std::string>> links;  // link -> target (symbolic)
  std::vector<std::pair<std::string, std::string>> hard;   // name -> existing file
  std::string refused;                                     // "Could not write ..." line
  std::vector<std::string> written;                        // files the run writes
};

TEST(WriteGuardSessionTest, RefusesEveryWriteThatReachesAGuardedFile) {
  const std::string source = "it is a source file or resource script";
  const std::string xp = "it is one of the XP files";
  const GuardCase cases[] = {
      {"link to a listed source",
       "mk.bc",
       false,
       {{"mk.bc", "main.prg"}},
       {},
       "Could not write mk.bc: " + source,
       {}},
      {"chain of links to a resource script",
       "mk.bc",
       false,
       {{"mk.bc", "hop"}, {"hop", "res/../Main.rc"}},
       {},
       "Could not write mk.bc: " + source,
       {}},
      {"hard link to the chosen source",
       "mk.bc",
       false,
       {},
       {{"mk.bc", "util.prg"}},
       "Could not write mk.bc: " + source,
       {}},
      {"make file named as the XP script",
       "tmpwinxp.rc",
       true,
       {},
       {},
       "Could not write tmpwinxp.rc: " + xp,
       {"tmpwinxp.rc", "WindowsXP.Manifest"}},
      {"make file named as the manifest",
       "WindowsXP.Manifest",
       true,
       {},
       {},
       "Could not write WindowsXP.Manifest: " + xp,
       {"tmpwinxp.rc", "WindowsXP.Manifest"}},
      {"make file linked to the XP script",
       "mk.bc",
       true,
       {{"mk.bc", "tmpwinxp.rc"}},
       {},
       "Could not write mk.bc: " + xp,
       {"tmpwinxp.rc", "WindowsXP.Manifest"}},
      {"manifest linked to the chosen source",
       "proj",
       true,
       {{"WindowsXP.Manifest", "util.prg"}},
       {},
       "Could not write WindowsXP.Manifest: " + source,
       {"tmpwinxp.rc", "proj.bc"}},
  };
  for (const GuardCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir tree;
    TempDir scratch;
    for (const std::string& path : kAppTree) tree.WriteFile(path, "* " + path + "\r\n");
    for (const auto& [link, target] : c.links) fs::create_symlink(target, tree.path() + "/" + link);
    for (const auto& [name, file] : c.hard) {
      fs::create_hard_link(tree.path() + "/" + file, tree.path() + "/" + name);
    }
    const SessionRun run =
        ReplaySession(tree.path(), scratch.path(), WithMakeFile(c.make_file, c.xp_style));
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find(c.refused), std::string::npos) << run.err;
    for (const std::string& path : kAppTree) {
      EXPECT_EQ(ReadFile(tree.path() + "/" + path), "* " + path + "\r\n") << path;
    }
    for (const auto& [link, target] : c.links)
      EXPECT_TRUE(fs::is_symlink(tree.path() + "/" + link));
    std::string lines;
    for (const std::string& name : c.written) lines += "Wrote " + name + "\n";
    EXPECT_EQ(run.out, lines);
  }
}

}  // namespace
}  // namespace quillet

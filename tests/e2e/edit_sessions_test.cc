// Make files read back: --script-from gives the session script that writes the same bytes
// again, and --edit opens the wizard with the make file's answers given.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/session_run.h"
#include "support/files.h"
#include "support/temp_dir.h"

namespace quillet {
namespace {

// Sources at the top, in lib/ (enough to wrap a list) and in more/; resource scripts whose
// names the make file writes in lower case.
const std::vector<std::string> kTopSources = {"main.prg", "old_main.prg", "util.prg", "x.c"};
const std::vector<std::string> kLibSources = {
    "lib/l01.prg", "lib/l02.prg", "lib/l03.prg", "lib/l04.prg", "lib/l05.prg", "lib/l06.prg",
    "lib/l07.prg", "lib/l08.prg", "lib/l09.prg", "lib/l10.prg", "lib/l11.prg", "lib/b.c",
    "lib/fast.c",  "lib/z.c",     "more/m.prg",  "more/n.c"};

void MakeTree(const TempDir& tree) {
  for (const auto* list : {&kTopSources, &kLibSources}) {
    for (const std::string& file : *list) tree.WriteFile(file, "* " + file + "\r\n");
  }
  tree.WriteFile("App.rc", "1 ICON app.ico\r\n");
  tree.WriteFile("more/Icons.RC", "2 ICON b.ico\r\n");
}

// One set of answers, as a test gives them on the pages.
struct Answers {
  bool library = false;
  int os = 1;
  int compiler = 1;
  int gui = 0;  // 0 none, 1 FWH, 2 C4W, 3 MiniGUI
  bool ads = false;
  int switches = 0;  // a bit per switch box, 4857 to 4862
  bool define = false;
  int objects = 0;  // 0 obj, 1 none, 2 build/out, 3 lib (a source directory)
  bool recurse = true;
  int sources = 2;    // 0 none, 1 a few, 2 every source (lists wrap)
  int resources = 0;  // 0 none, 1 App.rc and Icons.RC, 2 App.rc and XP, 3 XP alone
  bool other_main = false;
  bool linux_env = false;
};

std::string MakeFileName(const Answers& a) {
  if (a.os == 1 && a.compiler == 1) return "proj.bc";
  if (a.os == 1 && a.compiler == 2) return "proj.vc";
  return "proj.gc";
}

// The script that gives the answers, written here, apart from the program's own writer.
std::string ScriptOf(const Answers& a) {
  std::string s = "page 500\noption " + std::string(a.library ? "505" : "506") + "\nclick 515\n";
  s += "page 4754\ntype 4755 proj\n";
  if (a.recurse) s += "check 4758\n";
  if (a.gui > 0) s += "check " + std::to_string(4766 + a.gui + (a.gui == 3 ? 1 : 0)) + "\n";
  if (a.ads) s += "check 4769\n";
  s += "option " + std::to_string(4759 + a.os) + "\noption " + std::to_string(4763 + a.compiler) +
       "\nclick 106\n";
  s += "page WIZARD2\n";
  if (a.gui > 0) s += "type 4855 \"c:\\my libs\\gui\"\n";
  const char* objects[] = {"", "type 4856 \"\"\n", "type 4856 \"build/my out\"\n",
                           "type 4856 lib\n"};
  s += objects[a.objects];
  s += "type 4871 \"My App\"\n";
  if (a.define) s += "type 4864 \"DEMO=1 #2\"\ntype 4865 inc/v\n";
  for (int bit = 0; bit < 6; ++bit) {
    if (a.switches & (1 << bit)) s += "check " + std::to_string(4857 + bit) + "\n";
  }
  s += "click 120\n";
  s += std::string("page ") + (a.library ? "1541" : "1451") + "\n";
  std::vector<std::string> chosen;
  for (const std::string& file : a.sources == 0 ? std::vector<std::string>() : kTopSources) {
    if (file != "x.c") chosen.push_back(file);
  }
  if (a.recurse && a.sources > 0) {
    for (const std::string& file : kLibSources) {
      if (a.sources == 2 ? !file.ends_with(".c") : file == "lib/l02.prg") chosen.push_back(file);
    }
  }
  if (!chosen.empty()) {
    s += "select 1542";
    for (const std::string& file : chosen) s += " \"" + file + "\"";
    s += "\nclick 1544\n";
  }
  // C sources added one by one, against the listing's order: a library keeps that order.
  for (const char* c : {"lib/z.c", "x.c", "lib/b.c"}) {
    if (a.sources == 0 || (!a.recurse && std::string(c) != "x.c")) continue;
    s += std::string("select 1542 ") + c + "\nclick 1544\n";
  }
  s += a.library ? "click 1548\n" : "click 1549\n";
  if (a.library) return s;
  s += "page 2\n";
  if (a.other_main) s += "pick 5001 util.prg\n";
  if (a.resources > 0) s += "check 5002\n";
  if (a.resources == 1 || a.resources == 2) s += "select 5004 App.rc\nclick 5006\n";
  if (a.resources == 1 && a.recurse) s += "select 5004 \"more/Icons.RC\"\nclick 5006\n";
  if (a.resources >= 2) s += "check 5003\n";
  return s + "click 1548\n";
}

// The answers of case n: every value of every dimension comes up across the cases.
Answers CaseAnswers(int n) {
  Answers a;
  a.library = n % 2 == 1;
  a.os = 1 + (n / 2) % 3;
  a.compiler = 1 + (n / 6) % 3;
  a.gui = n % 4;
  a.ads = n % 5 == 0;
  a.switches = (n * 37) % 64;
  a.define = n % 3 == 0;
  a.objects = (n / 3) % 4;
  a.recurse = n % 7 != 3;
  a.sources = n % 11 == 5 ? 0 : (n % 6 == 4 ? 1 : 2);
  a.resources = (n / 2) % 4;
  a.other_main = n % 4 == 2;
  a.linux_env = n % 9 == 8;
  return a;
}

TEST(EditSessions, ScriptFromReplaysToTheSameBytes) {
  for (int n = 0; n < 36; ++n) {
    const Answers a = CaseAnswers(n);
    SCOPED_TRACE("case " + std::to_string(n));
    const std::string env = a.linux_env ? "x86_64-linux" : "";
    TempDir first;
    TempDir second;
    TempDir scratch;
    MakeTree(first);
    MakeTree(second);
    const SessionRun written = ReplaySession(first.path(), scratch.path(), ScriptOf(a), env);
    ASSERT_EQ(written.status, 0) << written.err;
    const std::string name = MakeFileName(a);
    const std::optional<std::string> original = ReadFile(first.path() + "/" + name);
    ASSERT_TRUE(original.has_value());

    const SessionRun script =
        RunQuillet(first.path(), scratch.path(), {"--script-from", name}, env);
    ASSERT_EQ(script.status, 0) << script.err << "\n" << *original;
    EXPECT_EQ(script.err, "");
    const SessionRun again = ReplaySession(second.path(), scratch.path(), script.out, env);
    ASSERT_EQ(again.status, 0) << again.err << "\n" << script.out;
    EXPECT_EQ(ReadFile(second.path() + "/" + name), original) << script.out;
    for (const char* xp : {"WindowsXP.Manifest", "tmpwinxp.rc"}) {
      EXPECT_EQ(ReadFile(second.path() + "/" + xp), ReadFile(first.path() + "/" + xp)) << xp;
    }
  }
}

// Runs quillet with `args` and then --replay on `script`.
SessionRun ReplaySessionWith(const std::string& tree_dir, const std::string& script_dir,
                             std::vector<std::string> args, const std::string& script) {
  const std::string script_path = script_dir + "/session";
  std::ofstream(script_path, std::ios::binary) << script;
  args.insert(args.end(), {"--replay", script_path});
  return RunQuillet(tree_dir, script_dir, args);
}

// A make file written by a replay, for the --edit cases.
class EditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MakeTree(tree_);
    Answers a;
    a.resources = 2;
    a.other_main = true;
    const SessionRun written = ReplaySession(tree_.path(), scratch_.path(), ScriptOf(a));
    ASSERT_EQ(written.status, 0) << written.err;
    original_ = *ReadFile(tree_.path() + "/proj.bc");
  }
  TempDir tree_;
  TempDir scratch_;
  std::string original_;
};

TEST_F(EditTest, AnEditThatChangesNothingWritesTheSameBytes) {
  const SessionRun run = ReplaySessionWith(tree_.path(), scratch_.path(), {"--edit", "proj.bc"},
                                           "page 1451\nclick 1549\npage 2\nclick 1548\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadFile(tree_.path() + "/proj.bc"), original_);
}

TEST_F(EditTest, ALibraryKeepsTheOrderOfItsCSources) {
  Answers a;
  a.library = true;
  ASSERT_EQ(ReplaySession(tree_.path(), scratch_.path(), ScriptOf(a)).status, 0);
  const std::string library = *ReadFile(tree_.path() + "/proj.bc");
  ASSERT_NE(library.find("CFILES = $(SRC02)\\z.c x.c $(SRC02)\\b.c $(CF) "), std::string::npos)
      << library;
  const SessionRun run = ReplaySessionWith(tree_.path(), scratch_.path(), {"--edit", "proj.bc"},
                                           "page 1541\nclick 1548\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadFile(tree_.path() + "/proj.bc"), library);
}

TEST_F(EditTest, GoneSourcesAreNamedAndNewOnesAreNotChosen) {
  std::filesystem::remove(tree_.path() + "/lib/l03.prg");
  std::filesystem::remove(tree_.path() + "/util.prg");
  tree_.WriteFile("lib/new.prg", "* new\r\n");
  const SessionRun run = ReplaySessionWith(tree_.path(), scratch_.path(), {"--edit", "proj.bc"},
                                           "page 1451\nclick 1549\npage 2\nclick 1548\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find(SystemSeparators("Sources of proj.bc that no longer exist, left out of "
                                          "the choice: util.prg, lib/l03.prg")),
            std::string::npos)
      << run.err;
  const std::string edited = *ReadFile(tree_.path() + "/proj.bc");
  EXPECT_EQ(edited.find("l03"), std::string::npos);
  EXPECT_EQ(edited.find("new.prg"), std::string::npos);
  EXPECT_NE(edited.find("l04"), std::string::npos);
  // The main file was util.prg: the first candidate takes its place.
  EXPECT_NE(edited.find("PRGFILES = $(SRC02)\\l01.prg"), std::string::npos) << edited;
  EXPECT_NE(edited.find("RESFILES = app.rc tmpwinxp.rc "), std::string::npos);
}

TEST_F(EditTest, PrevReachesEveryPageWithItsAnswers) {
  // Prev to the compiler options page and the initial options page; the make-file name is
  // typed again there, as on every visit, and Next leads back to the file page, whose
  // selection is the make file's.
  const SessionRun run = ReplaySessionWith(
      tree_.path(), scratch_.path(), {"--edit", "proj.bc"},
      "page 1451\nclick 1550\npage WIZARD2\nclick 119\npage 4754\ntype 4755 proj\nclick 106\n"
      "page WIZARD2\nclick 120\npage 1451\nclick 1549\npage 2\nclick 1548\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadFile(tree_.path() + "/proj.bc"), original_);
}

TEST_F(EditTest, FilesThatCannotBeReadAreOneLineAndStatus2) {
  tree_.WriteFile("hand.bc", original_ + "# mine\r\n");
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  const std::vector<Case> cases = {
      {{"--edit", "none.bc"},
       "quillet: cannot read the make file none.bc: No such file or directory\n"},
      {{"--script-from", "none.bc"},
       "quillet: cannot read the make file none.bc: No such file or directory\n"},
      {{"--edit", "hand.bc", "--replay", "x"},
       "hand.bc:64: Quillet writes nothing after line 63; this line was added\n"},
      {{"--script-from", "hand.bc"},
       "hand.bc:64: Quillet writes nothing after line 63; this line was added\n"},
      // Given alone, as a file manager opens it: read in its own directory.
      {{tree_.path() + "/hand.bc"},
       "hand.bc:64: Quillet writes nothing after line 63; this line was added\n"},
  };
  for (const Case& c : cases) {
    // A make file given alone is read from another directory: the program enters its own.
    const bool alone = c.args.size() == 1;
    const SessionRun run =
        RunQuillet(alone ? scratch_.path() : tree_.path(), scratch_.path(), c.args);
    EXPECT_EQ(run.status, 2) << c.args.back();
    EXPECT_EQ(run.err, c.err) << c.args.back();
    EXPECT_EQ(run.out, "");
  }
  EXPECT_EQ(ReadFile(tree_.path() + "/proj.bc"), original_);
}

}  // namespace
}  // namespace quillet

// The table of wizard sessions: a case is a script replayed by the real program on a fixture
// tree, with the exit status, the reports and the files the run must leave behind. The
// tables are instantiated by topic in the *_sessions_test.cc files.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/session_scripts.h"

namespace quillet {

// The tree of an application: sources at the top and in lib/, resource scripts at the top and
// in res/. Paths ending in "/" are directories.
inline const std::vector<std::string> kAppTree = {"main.prg",   "util.prg", "lib/tools.prg",
                                                  "lib/fast.c", "Main.rc",  "res/icons.rc"};
// The tree of a library: one source at the top, a source and a C file in src/.
inline const std::vector<std::string> kLibTree = {"x.prg", "src/a.prg", "src/b.c"};

/// `tree` with the path `extra` added.
std::vector<std::string> With(std::vector<std::string> tree, const std::string& extra);

// The libraries every Borland C++ make file for Windows links.
inline const std::string kWindowsLibraries =
    "tirn.lib kest.lib moba.lib fenk.lib zopl.lib drub.lib wixa.lib wixo.lib yarb.lib scrana.lib";

// A written file: equal to a golden file when one is named, holding the given lines and no
// line that begins with one of the absent prefixes.
struct FileCheck {
  std::string path;
  std::string golden = {};
  std::vector<std::string> lines = {};
  std::vector<std::string> absent = {};
};

// The files XP style writes beside the make file.
inline const FileCheck kXpScriptWritten = {"tmpwinxp.rc", "e2e_tmpwinxp.rc"};
inline const FileCheck kXpManifestWritten = {"WindowsXP.Manifest", "e2e_WindowsXP.Manifest"};

struct SessionCase {
  std::string name;
  std::string script = {};
  int status = 0;
  std::vector<FileCheck> written = {};    // every file the run writes; no other file may appear
                                          // and the others of the tree keep their bytes
  std::vector<std::string> reports = {};  // texts standard error shows, in this order
  bool fails_at_last_line = false;        // a replay error, named at the script's last line
  std::vector<std::string> tree = kAppTree;
  std::string vl_architecture = {};
  std::vector<std::string> read_only = {};  // directories of the tree without write permission
};

/// A run that the script's last line stops with a replay error (status 2), showing `reports`;
/// nothing is written.
SessionCase StopsAtLastLine(std::string name, std::string script,
                            std::vector<std::string> reports = {},
                            std::vector<std::string> tree = kAppTree);

/// Replays a case on a fresh tree and checks the status, the reports and every file.
class SessionTest : public ::testing::TestWithParam<SessionCase> {};

/// The test name of a case: its own name.
std::string CaseName(const ::testing::TestParamInfo<SessionCase>& info);

}  // namespace quillet

/*
 * Turns a SessionCase into a fixture tree, a replay of the real program and a comparison of
 * everything left on disk. The test body writes each fixture file with bytes derived from its own
 * path, runs the script through ReplaySession, then checks status, reports, written files and
 * untouched files in turn. The set named expected gathers fixture and written paths along the way
 * and is compared with the disk last. Scripts and captured output live in a second temporary
 * directory, so they never count as files of the tree.
 */
#include "e2e/session_cases.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <algorithm>
#include <set>
#include <utility>

#include "e2e/session_run.h"
#include "support/files.h"
#include "support/temp_dir.h"

namespace quillet {

using ::testing::HasSubstr;

std::vector<std::string> With(std::vector<std::string> tree, const std::string& extra) {
  tree.push_back(extra);
  return tree;
}

// With written left empty, the test also demands that the tree stays exactly as it was built.
SessionCase StopsAtLastLine(std::string name, std::string script, std::vector<std::string> reports,
                            std::vector<std::string> tree) {
  return SessionCase{.name = std::move(name),
                     .script = std::move(script),
                     .status = 2,
                     .reports = std::move(reports),
                     .fails_at_last_line = true,
                     .tree = std::move(tree)};
}

// GoogleTest accepts only letters, digits and underscores here, and names must be unique within an
// instantiation.
std::string CaseName(const ::testing::TestParamInfo<SessionCase>& info) {
  return info.param.name;
}

TEST_P(SessionTest, LeavesTheExpectedFiles) {
  const SessionCase& c = GetParam();
  TempDir tree;
  TempDir scripts;
  std::set<std::string> expected;
  for (const std::string& path : c.tree) {
    if (path.back() == '/') {
      tree.MakeDirs(path);
    } else {
      tree.WriteFile(path, "* " + path + "\r\n");
      expected.insert(path);
    }
  }

  // Permissions are dropped only after the fixture files exist, since creating them in a directory
  // without write permission would fail for an ordinary user.
  for (const std::string& dir : c.read_only) chmod((tree.path() + "/" + dir).c_str(), 0555);
  const SessionRun run = ReplaySession(tree.path(), scripts.path(), c.script, c.vl_architecture);
  // Writable again, so that the tree can be removed.
  for (const std::string& dir : c.read_only) chmod((tree.path() + "/" + dir).c_str(), 0755);

  EXPECT_EQ(run.status, c.status) << run.err;
  if (c.fails_at_last_line) {
    // The newline count is the last line's number only if the script ends with a newline: "a\nb\n"
    // gives 2, so the error must contain "session:2:".
    const long lines = std::count(c.script.begin(), c.script.end(), '\n');
    EXPECT_THAT(run.err, HasSubstr("session:" + std::to_string(lines) + ":"));
  }
  // The search resumes behind the previous match, which enforces order and makes two equal reports
  // need two occurrences. A match at 40 of length 10 moves it to 50.
  std::size_t from = 0;
  for (const std::string& report : c.reports) {
    const std::size_t at = run.err.find(report, from);
    EXPECT_NE(at, std::string::npos) << "missing or out of order: " << report << "\n" << run.err;
    if (at != std::string::npos) from = at + report.size();
  }
  for (const FileCheck& file : c.written) {
    expected.insert(file.path);
    // An unreadable file counts as empty here; if it is missing, the set comparison at the end
    // shows it.
    const std::string bytes = ReadFile(tree.path() + "/" + file.path).value_or("");
    if (!file.golden.empty()) {
      EXPECT_EQ(bytes, Golden(file.golden)) << file.path;
    }
    const std::vector<std::string> lines = FileLines(bytes);
    for (const std::string& line : file.lines) {
      EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end())
          << file.path << " lacks the line \"" << line << "\"";
    }
    for (const std::string& prefix : file.absent) {
      EXPECT_TRUE(std::none_of(lines.begin(), lines.end(),
                               [&](const std::string& line) { return line.starts_with(prefix); }))
          << file.path << " has a line beginning with \"" << prefix << "\"";
    }
  }
  // Directories have no bytes to compare, and fixture files the run is meant to rewrite were
  // checked above.
  for (const std::string& path : c.tree) {
    const auto written = [&](const FileCheck& file) { return file.path == path; };
    if (path.back() == '/' || std::any_of(c.written.begin(), c.written.end(), written)) continue;
    EXPECT_EQ(ReadFile(tree.path() + "/" + path), "* " + path + "\r\n") << path << " changed";
  }
  // Equality works both ways: it catches a missing file as well as a stray one, such as a leftover
  // temporary file.
  EXPECT_EQ(FilesBelow(tree.path()), expected);
}

}  // namespace quillet

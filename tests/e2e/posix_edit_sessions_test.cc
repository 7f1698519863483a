// --edit of make files the system will not let the program read: one line and status 2.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "e2e/session_run.h"
#include "support/files.h"
#include "support/temp_dir.h"

namespace quillet {
namespace {

TEST(PosixEditSessions, AMakeFileThatCannotBeReadIsOneLine) {
  TempDir tree;
  TempDir scratch;
  tree.WriteFile("main.prg", "* main\r\n");
  ASSERT_EQ(ReplaySession(tree.path(), scratch.path(),
                          "page 500\noption 506\nclick 515\npage 4754\ntype 4755 proj\nclick 106\n"
                          "page WIZARD2\nclick 120\npage 1451\nclick 1549\npage 2\nclick 1548\n")
                .status,
            0);
  const std::string path = tree.path() + "/proj.bc";
  ASSERT_EQ(chmod(path.c_str(), 0), 0);
  // Root reads every file: the program runs as an unprivileged user then.
  const SessionRun unreadable =
      RunQuillet(tree.path(), scratch.path(), {"--edit", "proj.bc"}, "", [] {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(99);
      });
  chmod(path.c_str(), 0644);
  EXPECT_EQ(unreadable.status, 2);
  EXPECT_EQ(unreadable.err, "quillet: cannot read the make file proj.bc: Permission denied\n");

  const SessionRun directory = RunQuillet(tree.path(), scratch.path(), {"--edit", "obj"});
  EXPECT_EQ(directory.status, 2);
  EXPECT_EQ(directory.err, "quillet: cannot read the make file obj: Is a directory\n");
  EXPECT_EQ(ReadFile(path).has_value(), true);
}

}  // namespace
}  // namespace quillet

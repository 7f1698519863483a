// The desktop display lives in a module that the program loads only when windows are wanted:
// the program itself needs none of the window toolkit's libraries, and an installed program
// finds its module, or says in one line why it has no windowed wizard.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/files.h"
#include "support/temp_dir.h"

namespace quillet {
namespace {

using ::testing::HasSubstr;

// The exit status of the shell command `command`, and what it wrote to standard error.
struct CommandRun {
  int status = -1;
  std::string err;
};

CommandRun RunCommand(const std::string& command, const TempDir& scratch) {
  const std::string err_path = scratch.path() + "/stderr";
  const int wait_status = std::system((command + " 2>'" + err_path + "'").c_str());
  CommandRun run;
  if (WIFEXITED(wait_status)) run.status = WEXITSTATUS(wait_status);
  run.err = ReadFile(err_path).value_or("");
  return run;
}

TEST(DisplayModule, TheProgramLoadsNoWindowLibraries) {
  TempDir scratch;
  const std::string libraries = scratch.path() + "/libraries";
  ASSERT_EQ(std::system(("ldd '" QUILLET_BINARY "' >'" + libraries + "'").c_str()), 0);
  const std::string list = ReadFile(libraries).value_or("");
  EXPECT_THAT(list, HasSubstr("libc.so"));
  for (const char* library : {"libwx", "gtk", "libX11", "glib"}) {
    EXPECT_THAT(list, ::testing::Not(HasSubstr(library))) << list;
  }
}

// Windows wanted from an installed program with no desktop at hand: the module decides what
// the one line says, and the exit status is 2 whatever went wrong.
TEST(DisplayModule, InstalledProgramFindsItsModuleOrSaysWhyNot) {
  TempDir prefix;
  TempDir scratch;
  const CommandRun install =
      RunCommand("'" QUILLET_CMAKE "' --install '" QUILLET_BUILD_DIR "' --prefix '" +
                     prefix.path() + "' >/dev/null",
                 scratch);
  ASSERT_EQ(install.status, 0) << install.err;
  const std::string module = prefix.path() + "/" QUILLET_MODULE_DIR "/quillet-wx.so";
  const std::string windowed = "cd '" + prefix.path() + "' && env -u DISPLAY -u WAYLAND_DISPLAY '" +
                               prefix.path() + "/bin/quillet'";

  struct Case {
    const char* module_file;  // what lies where the module belongs; null for nothing
    const char* says;
  };
  const Case cases[] = {
#ifdef QUILLET_HAS_WX_MODULE
      {"", "no desktop display is available"},  // the module as installed
#endif
      {"not a library", "the windowed wizard cannot be loaded"},
      {nullptr, "this build has no windowed wizard"},
  };
  for (const Case& c : cases) {
    if (c.module_file == nullptr) {
      std::filesystem::remove(module);
    } else if (*c.module_file != '\0') {
      prefix.WriteFile(QUILLET_MODULE_DIR "/quillet-wx.so", c.module_file);
    }
    const CommandRun run = RunCommand(windowed, scratch);
    EXPECT_EQ(run.status, 2) << c.says;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_THAT(run.err, HasSubstr(c.says));
    EXPECT_THAT(run.err, HasSubstr("quillet --replay FILE"));
  }
}

}  // namespace
}  // namespace quillet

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

// An installed program with no terminal at hand: it loads its module only where a desktop is,
// and when it cannot run the wizard it says why in one line and ends with status 2.
TEST(DisplayModule, InstalledProgramFindsItsModuleOrSaysWhyNot) {
  TempDir prefix;
  TempDir scratch;
  const CommandRun install =
      RunCommand("'" QUILLET_CMAKE "' --install '" QUILLET_BUILD_DIR "' --prefix '" +
                     prefix.path() + "' >/dev/null",
                 scratch);
  ASSERT_EQ(install.status, 0) << install.err;
  const std::string module = prefix.path() + "/" QUILLET_MODULE_DIR "/quillet-wx.so";
  const std::string program = "'" + prefix.path() + "/bin/quillet'";
  // A desktop that no window ever reaches: only a module that cannot be loaded is found out.
  const std::string desktop = "DISPLAY=:quillet-none ";

  struct Case {
    const char* module_file;  // what lies where the module belongs; null for nothing
    std::string environment;  // the desktop given, if any
    const char* args;
    const char* says;
  };
  const Case cases[] = {
#ifdef QUILLET_HAS_WX_MODULE
      {"", "", "", "no desktop display and no terminal is available"},  // as installed
#endif
      // Neither without a desktop nor for the terminal is the module loaded.
      {"not a library", "", "", "no desktop display and no terminal is available"},
      {"not a library", desktop, "--terminal", "quillet: no terminal is available"},
      {"not a library", desktop, "", "the windowed wizard cannot be loaded"},
      {nullptr, desktop, "", "no windowed wizard in this build and no terminal is available"},
  };
  for (const Case& c : cases) {
    if (c.module_file == nullptr) {
      std::filesystem::remove(module);
    } else if (*c.module_file != '\0') {
      prefix.WriteFile(QUILLET_MODULE_DIR "/quillet-wx.so", c.module_file);
    }
    const CommandRun run =
        RunCommand("cd '" + prefix.path() + "' && env -u DISPLAY -u WAYLAND_DISPLAY " +
                       c.environment + program + " " + c.args + " </dev/null >/dev/null",
                   scratch);
    EXPECT_EQ(run.status, 2) << c.says;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_THAT(run.err, HasSubstr(c.says));
    EXPECT_THAT(run.err, HasSubstr("quillet --replay FILE"));
  }
}

}  // namespace
}  // namespace quillet

// SetMakeCommands: which rule set a choice of tool chain, target, environment and GUI
// library gets. The full text of every set is compared in the writers' make-file tests.
#include <gtest/gtest.h>

#include <string>

#include "project/set_compiler.h"
#include "project/tquillet.h"
#include "support/memory_host.h"

namespace quillet {
namespace {

// The numbers os and compiler go straight to SETCOMPILER. A count of 0 marks a pairing that has no
// rule set; its prg_rule and prg_command stay empty and are not compared.
struct RulesCase {
  int os, compiler;
  const char* architecture;
  bool fwh, mini, cw;
  std::size_t count;
  const char* prg_rule;     // rule line of the third pair
  const char* prg_command;  // its command line
};

class MakeCommandsTest : public testing::TestWithParam<RulesCase> {};

TEST_P(MakeCommandsTest, ChoosesTheRuleSet) {
  const RulesCase& c = GetParam();
  MemoryHost host;
  ScopedHost scoped(host);
  // The architecture must be in the environment before SetMakeCommands runs: with GCC on target 1
  // it decides between the two GCC lines.
  host.SetEnv("VL_ARCHITECTURE", c.architecture);
  TQuillet project;
  project.lFwh = c.fwh;
  project.lmini = c.mini;
  project.lCw = c.cw;
  // SetMakeCommands takes no arguments, so the choice has to be stored in the project first.
  SETCOMPILER(c.os, c.compiler, project);
  project.SetMakeCommands();
  ASSERT_EQ(project.aCommands.Len(), c.count);
  // At counts from 1, and an empty list has no third pair to read.
  if (c.count == 0) return;
  EXPECT_EQ(project.aCommands.At(3).rule, c.prg_rule);
  EXPECT_EQ(project.aCommands.At(3).command, c.prg_command);
}

constexpr const char* kBorlandPrg =
    "$(BVC)\\bin\\velmor -n -go -I$(BVC)\\include $(VELMORFLAGS) -o$* $**";
constexpr const char* kBorlandFwhPrg =
    "$(BVC)\\bin\\velmor -n -go -I$(BVC)\\include $(VELMORFLAGS) -I$(FWH)\\include -o$* $**";
constexpr const char* kBorlandMiniPrg =
    "$(BVC)\\bin\\velmor -n -go -I$(BVC)\\include $(VELMORFLAGS) -I$(MINIGUI)\\include -o$* $**";
// The double blanks in the GCC and Microsoft lines count, since the commands are compared
// character for character.
constexpr const char* kGccLinuxPrg = "velmor -n  -go -I$(VL_INC_INSTALL) -I.  -o$* $**";
constexpr const char* kGccOtherPrg =
    "$(BVC)\\bin\\velmor -n -go -I$(BVC)/include $(VELMORFLAGS)  -o$* $**";
constexpr const char* kMicrosoftPrg =
    "$(BVC)\\bin\\velmor -n -I$(BVC)\\include $(VELMORFLAGS) -go  -I$(C4W)\\include -o$* $**";

// FWH wins over MiniGUI when both are set, and lCw leaves the Borland line as it is. With GCC,
// target 3 gives the Linux line even when the architecture says "os2". On target 1 the
// architecture decides, and letter case matters: "x86_64-linux" gives the Linux line, "Linux" does
// not. The FWH flag does not change the Microsoft line.
INSTANTIATE_TEST_SUITE_P(
    Choices, MakeCommandsTest,
    testing::Values(RulesCase{1, 1, "", false, false, false, 4, ".prg.obj:", kBorlandPrg},
                    RulesCase{1, 1, "", true, false, false, 4, ".prg.obj:", kBorlandFwhPrg},
                    RulesCase{1, 1, "", false, true, false, 4, ".prg.obj:", kBorlandMiniPrg},
                    RulesCase{1, 1, "", true, true, false, 4, ".prg.obj:", kBorlandFwhPrg},
                    RulesCase{1, 1, "", false, false, true, 4, ".prg.obj:", kBorlandPrg},
                    RulesCase{1, 3, "", false, false, false, 3, ".prg.o:", kGccOtherPrg},
                    RulesCase{1, 3, "x86_64-linux", false, false, false, 3,
                              ".prg.o:", kGccLinuxPrg},
                    RulesCase{1, 3, "Linux", false, false, false, 3, ".prg.o:", kGccOtherPrg},
                    RulesCase{2, 3, "", true, false, false, 3, ".prg.o:", kGccOtherPrg},
                    RulesCase{3, 3, "", false, false, false, 3, ".prg.o:", kGccLinuxPrg},
                    RulesCase{3, 3, "os2", false, false, false, 3, ".prg.o:", kGccLinuxPrg},
                    RulesCase{1, 2, "", false, false, false, 4, ".prg.obj:", kMicrosoftPrg},
                    RulesCase{1, 2, "", true, false, false, 4, ".prg.obj:", kMicrosoftPrg},
                    RulesCase{2, 1, "", false, false, false, 0, "", ""},
                    RulesCase{3, 2, "linux", false, false, false, 0, "", ""}));

TEST(MakeCommandsAgainTest, RebuiltFromEmptyForTheLastChoice) {
  MemoryHost host;
  ScopedHost scoped(host);
  TQuillet project;
  SETCOMPILER(1, 1, project);
  project.SetMakeCommands();
  SETCOMPILER(1, 2, project);
  project.SetMakeCommands();
  // Each tool chain here has four pairs, so a second call that appended would give 8 and leave a
  // Borland rule at position 1. The first and last pairs show that the whole list was replaced.
  ASSERT_EQ(project.aCommands.Len(), 4u);
  EXPECT_EQ(project.aCommands.At(1),
            (Rule{".cpp.obj:", "$(BCB)\\bin\\cl $(CFLAG1) $(CFLAG2) -Fo$* $*"}));
  EXPECT_EQ(project.aCommands.At(4), (Rule{".rc.res:", "$(BCB)\\rc $(RFLAGS) $<"}));
}

}  // namespace
}  // namespace quillet

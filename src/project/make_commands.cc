// SetMakeCommands: the suffix rules of the #COMMANDS section for the chosen tool chain.
#include <string>

#include "project/tool_chain.h"
#include "project/tquillet.h"

namespace quillet {

namespace {

// The GUI include of the Borland .prg rule: FWH wins over MiniGUI; C4W adds nothing.
std::string BorlandGuiInclude(const TQuillet& project) {
  if (project.lFwh) return " -I$(FWH)\\include";
  if (project.lmini) return " -I$(MINIGUI)\\include";
  return "";
}

void AppendBorlandRules(TQuillet& project) {
  project.aCommands.Append({".cpp.obj:", "$(BCB)\\BIN\\bcc32 $(CFLAG1) $(CFLAG2) -o$* $*"});
  project.aCommands.Append(
      {".c.obj:", "$(BCB)\\BIN\\bcc32 -I$(BVC)\\include $(CFLAG1) $(CFLAG2) -o$* $**"});
  project.aCommands.Append(
      {".prg.obj:", "$(BVC)\\bin\\velmor -n -go -I$(BVC)\\include $(VELMORFLAGS)" +
                        BorlandGuiInclude(project) + " -o$* $**"});
  project.aCommands.Append({".rc.res:", "$(BCB)\\BIN\\brcc32 $(RFLAGS) $<"});
}

// The Linux rules call the installed tools by name; the .prg rule takes no switches.
void AppendGccLinuxRules(TQuillet& project) {
  project.aCommands.Append({".cpp.o:", "gcc $(CFLAG1) $(CFLAG2) -o$* $*"});
  project.aCommands.Append(
      {".c.o:", "gcc -I$(VL_INC_INSTALL) $(CFLAG1) $(CFLAG2) -I. -g -o$* $**"});
  project.aCommands.Append({".prg.o:", "velmor -n  -go -I$(VL_INC_INSTALL) -I.  -o$* $**"});
}

void AppendGccOtherRules(TQuillet& project) {
  project.aCommands.Append({".cpp.o:", "$(BCB)\\bin\\gcc $(CFLAG1) $(CFLAG2) -o$* $*"});
  project.aCommands.Append(
      {".c.o:", "$(BCB)\\bin\\gcc -I$(BVC)/include $(CFLAG1) $(CFLAG2) -I. -o$* $**"});
  project.aCommands.Append(
      {".prg.o:", "$(BVC)\\bin\\velmor -n -go -I$(BVC)/include $(VELMORFLAGS)  -o$* $**"});
}

// The Microsoft .prg rule always names the C4W include, whatever GUI library is chosen.
void AppendMicrosoftRules(TQuillet& project) {
  project.aCommands.Append({".cpp.obj:", "$(BCB)\\bin\\cl $(CFLAG1) $(CFLAG2) -Fo$* $*"});
  project.aCommands.Append(
      {".c.obj:", "$(BCB)\\bin\\cl -I$(BVC)\\include $(CFLAG1) $(CFLAG2) -Fo$* $**"});
  project.aCommands.Append(
      {".prg.obj:",
       "$(BVC)\\bin\\velmor -n -I$(BVC)\\include $(VELMORFLAGS) -go  -I$(C4W)\\include -o$* $**"});
  project.aCommands.Append({".rc.res:", "$(BCB)\\rc $(RFLAGS) $<"});
}

}  // namespace

TQuillet& TQuillet::SetMakeCommands() {
  aCommands.Clear();
  switch (ChosenToolChain(*this)) {
    case ToolChain::kBorland:
      AppendBorlandRules(*this);
      break;
    case ToolChain::kGcc:
      if (LinuxByEnvironment(*this)) {
        AppendGccLinuxRules(*this);
      } else {
        AppendGccOtherRules(*this);
      }
      break;
    case ToolChain::kMicrosoft:
      AppendMicrosoftRules(*this);
      break;
    case ToolChain::kNone:
      break;
  }
  return *this;
}

}  // namespace quillet

// Tool-chain choice and the Linux tests of the rule table and the make files.
#include "project/tool_chain.h"

#include "host/host.h"
#include "host/text.h"

namespace quillet {

ToolChain ChosenToolChain(const TQuillet& project) {
  if (project.lBcc) return ToolChain::kBorland;
  if (project.lGcc) return ToolChain::kGcc;
  if (project.lVcc) return ToolChain::kMicrosoft;
  return ToolChain::kNone;
}

bool ArchitectureIsLinux() {
  return FindFirst("linux", CurrentHost().GetEnv("VL_ARCHITECTURE")) != 0;
}

bool LinuxByEnvironment(const TQuillet& project) {
  return ArchitectureIsLinux() || project.cOs == "Linux";
}

}  // namespace quillet

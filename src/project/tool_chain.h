// Which tool chain a record has chosen, and the tests that pick the Linux forms of the rules
// and of the make files.
#pragma once

#include "project/tquillet.h"

namespace quillet {

/// The tool chain whose rules and blocks a make file gets.
enum class ToolChain { kNone, kBorland, kGcc, kMicrosoft };

/// The chosen tool chain: the first of lBcc, lGcc, lVcc that is set; kNone when none is
/// (OS/2 or Linux with the Borland or Microsoft compiler).
ToolChain ChosenToolChain(const TQuillet& project);

/// True when the environment variable VL_ARCHITECTURE contains "linux" (lower case).
bool ArchitectureIsLinux();

/// True when VL_ARCHITECTURE contains "linux" or the target system is exactly "Linux".
bool LinuxByEnvironment(const TQuillet& project);

}  // namespace quillet

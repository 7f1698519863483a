// SETCOMPILER: the initial options page's OS and compiler choice turned into the record's
// tool-chain flags, target system name and complete make-file name.
#pragma once

#include "project/tquillet.h"

namespace quillet {

/// Turns the OS choice (1 Win32, 2 OS/2, 3 Linux) and the compiler choice (1 Bcc55, 2 Msvc,
/// 3 Gcc) into the tool-chain flags and cOs, and completes the make-file name.
void SETCOMPILER(int os_choice, int compiler_choice, TQuillet& project);

}  // namespace quillet

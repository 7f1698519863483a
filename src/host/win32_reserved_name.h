// Names that a Windows file system holds but that no Windows program can open by them: the names
// of devices and the names that end in a point or a blank.
#pragma once

#include <string_view>

namespace quillet {

/// True when a path ending in `name` does not reach the file of that name: `name` is one the
/// system keeps for a device (CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9, any letter case,
/// any extension, blanks before it), or it ends in a point or a blank, which the system drops.
bool IsWin32ReservedName(std::wstring_view name);

}  // namespace quillet

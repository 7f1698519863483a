// The direction the sources' includes may take, as the house is drawn: host <- project <- scan,
// writers <- wizard -> toolkit -> resources; a display (toolkit/wx, toolkit/term, toolkit/win32)
// included only by main.cc and its own folder; nothing below the wizard knows a page; a GUI
// library only inside its display's folder.
#pragma once

#include <string>
#include <string_view>

namespace quillet {

/// The room of a file under src/: its folder ("host", "toolkit", "toolkit/wx", ...), or
/// "program" for main.cc and the files beside it; empty for a folder the house has no room for.
std::string RoomOf(std::string_view file);

/// Why `file` (a path under src/, such as "host/text.cc") may not include `header`, written as
/// in its include line: "toolkit/page.h" in quotes (a path under src/; without a folder, a file
/// of the program beside main.cc) or <windows.h> in angle brackets. Empty when it may.
std::string IncludeViolation(std::string_view file, std::string_view header);

}  // namespace quillet

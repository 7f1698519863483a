// Displays that live in modules of their own (the desktop display and its toolkit's
// libraries), loaded at run time only when the user wants that display, so that a replay
// starts without them.
//
// A module exports one C function under the name kDisplayModuleEntry, of the type
// DisplayModuleEntry. It takes the program's name (for the toolkit), the wizard to run (its
// start page) and the session file to record the user's actions into (null for none); it
// runs the wizard with the module's display as the current display and returns the
// program's exit status, or kNoDisplayHere when that display cannot be shown here (no
// desktop). Everything else the module needs (the Page model, the text table, the write
// outcome) it takes from the program, which exports its symbols for that.
#pragma once

#include <string>

extern "C" {
/// The entry point of a display module.
typedef int DisplayModuleEntry(const char* program, void (*wizard)(), const char* record_file);
}

namespace quillet {

/// The name under which a display module exports its DisplayModuleEntry.
inline constexpr const char* kDisplayModuleEntry = "quillet_display_run";
/// The entry's result when its display cannot be shown on this machine.
inline constexpr int kNoDisplayHere = -1;
/// The file name of the desktop display's module.
inline constexpr const char* kDesktopDisplayModule = "quillet-wx.so";

/// A display module looked up in the program's module directory.
struct DisplayModule {
  DisplayModuleEntry* run = nullptr;  // null when the module is missing or cannot be loaded
  bool missing = false;               // no such module is installed
  std::string error;                  // why a module that is there could not be loaded
};

/// True when the environment names a desktop display (DISPLAY or WAYLAND_DISPLAY): only then
/// is the desktop display's module worth loading.
bool DesktopAvailable();

/// The directory that holds the program's display modules: beside the running program at
/// the relative place it was built with (the same in the build tree and when installed).
std::string DisplayModuleDir();

/// Loads the module `file_name` from DisplayModuleDir() and finds its entry. The module stays
/// loaded until the program ends.
DisplayModule LoadDisplayModule(const std::string& file_name);

}  // namespace quillet

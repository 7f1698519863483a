// The windowed wizard on Windows: the pages as real dialogs.
#pragma once

#include <functional>
#include <string>

namespace quillet {

/// Runs `wizard` (the start page) with the Win32 display and returns the exit status: 0 when
/// the wizard ended, 1 when a file could not be written, 2 when the session file cannot be
/// created, 3 after an unexpected fault (reported in a message box). With `record_file` the
/// user's actions are written there as a session script.
int RunWin32Windowed(const std::function<void()>& wizard, const std::string* record_file);

}  // namespace quillet

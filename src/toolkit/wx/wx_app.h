// The windowed wizard: starts the desktop toolkit, shows the wizard's pages in real windows
// and ends it again.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace quillet {

class WxDisplay;

/// Runs `wizard` (the start page) with the desktop display and returns the exit status:
/// 0 when the wizard ended, 1 when a file could not be written, 2 when the session file
/// cannot be created, 3 after an unexpected fault (reported in a dialog); nothing when no
/// desktop display can be opened. With `record_file` the user's actions are written there
/// as a session script. `prepare` sees the display before the wizard starts.
std::optional<int> RunWindowed(const char* program, const std::function<void()>& wizard,
                               const std::string* record_file,
                               const std::function<void(WxDisplay&)>& prepare = {});

}  // namespace quillet

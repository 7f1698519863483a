// The wizard on the terminal: takes over the terminal, shows the wizard's pages in it and
// gives the terminal back whole however the wizard ends.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace quillet {

/// True when standard input and output are a terminal.
bool TerminalAvailable();

/// Runs `wizard` (the start page) on the terminal and returns the exit status: 0 when the
/// wizard ended, 1 when a file could not be written, 2 when the session file cannot be
/// created, 3 after an unexpected fault (reported in a message box); nothing when there is no
/// terminal curses can use. With `record_file` the user's actions are written there as a
/// session script.
std::optional<int> RunInTerminal(const std::function<void()>& wizard,
                                 const std::string* record_file);

}  // namespace quillet

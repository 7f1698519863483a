// A message box on the terminal: a framed text over the pages with an OK button, for the
// write-failure report, notices and the fault report; without the button, for progress.
#pragma once

#include <functional>
#include <string>

#include "toolkit/term/screen.h"

namespace quillet {

/// Draws whatever lies below a box; `relayout`: the terminal was resized.
using DrawBelow = std::function<void(bool relayout)>;

/// Shows `text` under `title` until the user presses Enter, Space, Esc, Ctrl-C or OK.
void ShowMessageBox(TerminalScreen& screen, const std::string& title, const std::string& text,
                    const DrawBelow& below);

/// Draws `text` under `title` in a box without a button over what `below` draws, and returns
/// at once: the box stays on the screen until something is drawn over it.
void ShowProgressBox(const std::string& title, const std::string& text, const DrawBelow& below);

}  // namespace quillet

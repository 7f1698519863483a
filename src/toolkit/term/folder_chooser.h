// The folder chooser on the terminal, a page of its own over the page that asked: the
// directories of the folder shown, browsed with the arrows (Right or Space opens one, Left
// goes up), Enter chooses the directory at the caret ("." is the folder shown), Esc cancels.
#pragma once

#include <string>

#include "toolkit/term/message_box.h"
#include "toolkit/term/screen.h"

namespace quillet {

/// Lets the user choose a directory, starting in the current one; its absolute path, or ""
/// when the user cancelled.
std::string ChooseFolderOnTerminal(TerminalScreen& screen, const std::string& title,
                                   const DrawBelow& below);

}  // namespace quillet

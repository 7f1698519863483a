// What kind of terminal standard output is, asked of the terminal database before curses
// takes the terminal over.
#pragma once

namespace quillet {

/// True when the terminal that TERM names is known and can place the cursor (TERM=dumb
/// cannot): only such a terminal can show a page.
bool TerminalCanShowPages();

}  // namespace quillet

// What kind of terminal standard output is. The terminal database's header defines a macro
// for every capability, so it is included here only.
#include "toolkit/term/terminal_kind.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

namespace quillet {

bool TerminalCanShowPages() {
  int error = 0;
  // Asked through a description of its own, which is freed again: curses reads the
  // terminal afresh when it starts.
  if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) return false;
  const char* place_cursor = tigetstr("cup");
  const bool can = place_cursor != nullptr && place_cursor != reinterpret_cast<char*>(-1) &&
                   *place_cursor != '\0';
  del_curterm(cur_term);
  return can;
}

}  // namespace quillet

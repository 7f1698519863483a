/*
 * Runs curses for an xterm with both streams on /dev/null, so tests can draw without a real
 * terminal. The constructor makes its screen the current one, and the reading methods take their
 * cells from stdscr, whatever was drawn there last.
 */
#include "curses_screen.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cwchar>
#include <vector>

#include "toolkit/term/cell_text.h"

namespace quillet {

CursesScreen::CursesScreen(int rows, int cols) {
  std::setlocale(LC_ALL, "C.UTF-8");
  SetUtf8Terminal(true);
  // Has to come before newterm, which works out the screen size.
  use_env(FALSE);  // the size is the test's, not the environment's
  out_ = std::fopen("/dev/null", "w");
  in_ = std::fopen("/dev/null", "r");
  screen_ = newterm("xterm", out_, in_);
  if (screen_ == nullptr) {
    ADD_FAILURE() << "curses cannot start on an xterm";
    return;
  }
  set_term(screen_);
  Resize(rows, cols);
}

CursesScreen::~CursesScreen() {
  if (screen_ != nullptr) {
    endwin();
    delscreen(screen_);
  }
  // The streams are closed last, since endwin still writes to the output.
  if (out_ != nullptr) std::fclose(out_);
  if (in_ != nullptr) std::fclose(in_);
}

void CursesScreen::Resize(int rows, int cols) {
  resizeterm(rows, cols);
  // Resizing keeps old cells, so they are cleared for the next drawing.
  erase();
}

std::string CursesScreen::Row(int row) const {
  std::vector<wchar_t> cells(static_cast<std::size_t>(COLS) + 1, L'\0');
  mvwinnwstr(stdscr, row, 0, cells.data(), COLS);
  std::string text;
  std::mbstate_t state{};
  for (const wchar_t* cell = cells.data(); *cell != L'\0'; ++cell) {
    char bytes[MB_LEN_MAX];
    const std::size_t length = std::wcrtomb(bytes, *cell, &state);
    // A character the locale cannot encode is left out of the row.
    if (length != static_cast<std::size_t>(-1)) text.append(bytes, length);
  }
  return text;
}

std::string CursesScreen::Text() const {
  std::string text;
  for (int row = 0; row < LINES; ++row) text += Row(row) + "\n";
  return text;
}

bool CursesScreen::Holds(int row, int col, chtype acs) const {
  // The character curses keeps for `acs`, drawn into a scratch window and read back.
  WINDOW* scratch = newwin(1, 1, 0, 0);
  waddch(scratch, acs);
  cchar_t want;
  mvwin_wch(scratch, 0, 0, &want);
  delwin(scratch);
  cchar_t got;
  mvwin_wch(stdscr, row, col, &got);
  // Curses can keep a line-drawing character as a plain letter plus A_ALTCHARSET, so both are
  // compared; colour and other attributes are ignored.
  return got.chars[0] == want.chars[0] && (got.attr & A_ALTCHARSET) == (want.attr & A_ALTCHARSET);
}

}  // namespace quillet

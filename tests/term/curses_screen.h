// Curses on a screen that writes nowhere, for tests of what a page view draws and how it takes
// keys: the cells are read back from curses' own picture of the screen.
#pragma once

#include <curses.h>

#include <string>

namespace quillet {

class CursesScreen {
 public:
  /// A screen of `rows` x `cols` cells on an xterm that speaks UTF-8.
  CursesScreen(int rows, int cols);
  ~CursesScreen();
  CursesScreen(const CursesScreen&) = delete;
  CursesScreen& operator=(const CursesScreen&) = delete;

  /// Gives the screen another size, as a resize of the terminal does.
  void Resize(int rows, int cols);
  /// Row `row` as UTF-8, trailing blanks included.
  std::string Row(int row) const;
  /// Every row, joined by line breaks (for failure messages).
  std::string Text() const;
  /// True when the cell holds the line-drawing character `acs` (ACS_HLINE ...).
  bool Holds(int row, int col, chtype acs) const;

 private:
  SCREEN* screen_ = nullptr;
  FILE* out_ = nullptr;
  FILE* in_ = nullptr;
};

}  // namespace quillet

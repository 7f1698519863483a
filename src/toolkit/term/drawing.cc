// Drawing in cells on the terminal's screen.
#include "toolkit/term/drawing.h"

#include <algorithm>

#include "toolkit/term/cell_text.h"

namespace quillet {

// Draws text, blank rows and titled frames through curses at given screen cells. The routines
// share the window's cursor and attribute, and those that set an attribute put it back to normal
// before returning, so one call does not colour the next. Nothing here refreshes the screen; the
// caller does that once its drawing is done.
int PutText(int row, int col, std::string_view text, int cells, attr_t attr, int skip,
            int underline_cell) {
  int used = 0;
  int cell = 0;
  move(row, col);
  for (const Glyph& glyph : Glyphs(text)) {
    const int at = cell;
    cell += glyph.cells;
    // Columns are counted from the start of the whole text, so `underline_cell` needs no
    // correction for `skip`.
    if (at < skip) continue;
    if (used + glyph.cells > cells) break;
    attrset(attr | (at == underline_cell ? A_UNDERLINE : 0));
    addstr(glyph.shown.c_str());
    used += glyph.cells;
  }
  attrset(A_NORMAL);
  return used;
}

void FillRow(int row, int col, int cells, attr_t attr) {
  attrset(attr);
  mvhline(row, col, ' ', cells);
  attrset(A_NORMAL);
}

void ClearRect(const CellRect& rect) {
  for (int row = rect.row; row < rect.row + rect.rows; ++row)
    FillRow(row, rect.col, rect.cols, A_NORMAL);
}

void DrawFrame(const CellRect& rect, attr_t attr) {
  // Anything smaller has no room for four corners, and the line lengths below would turn negative.
  if (rect.rows < 2 || rect.cols < 2) return;
  const int bottom = rect.row + rect.rows - 1;
  const int right = rect.col + rect.cols - 1;
  attrset(attr);
  mvhline(rect.row, rect.col + 1, ACS_HLINE, rect.cols - 2);
  mvhline(bottom, rect.col + 1, ACS_HLINE, rect.cols - 2);
  mvvline(rect.row + 1, rect.col, ACS_VLINE, rect.rows - 2);
  mvvline(rect.row + 1, right, ACS_VLINE, rect.rows - 2);
  mvaddch(rect.row, rect.col, ACS_ULCORNER);
  mvaddch(rect.row, right, ACS_URCORNER);
  mvaddch(bottom, rect.col, ACS_LLCORNER);
  mvaddch(bottom, right, ACS_LRCORNER);
  attrset(A_NORMAL);
}

void DrawFrameTitle(const CellRect& rect, std::string_view title, attr_t attr, int col,
                    int underline_cell) {
  // Four columns stay free for the two corners and the blanks around the title.
  const int cells = std::min(CellWidth(title), rect.cols - 4);
  if (title.empty() || cells <= 0) return;
  // For 20 columns and a 6-cell title, (20 - 6 - 2) / 2 puts the first blank at offset 6, leaving
  // 6 columns on either side.
  if (col < 0) col = rect.col + (rect.cols - cells - 2) / 2;
  mvaddch(rect.row, col, ' ');
  const int used = PutText(rect.row, col + 1, title, cells, attr, 0, underline_cell);
  mvaddch(rect.row, col + 1 + used, ' ');
}

}  // namespace quillet

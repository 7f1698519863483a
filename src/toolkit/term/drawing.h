// Drawing in cells on the terminal's screen: texts cut to a width, rows of one attribute,
// frames of line-drawing characters with a title in their upper border.
#pragma once

#include <curses.h>

#include <string_view>

#include "toolkit/term/geometry.h"

namespace quillet {

/// Draws `text` at `row`, `col`, at most `cells` columns, in `attr`, leaving out its first
/// `skip` columns; the glyph at column `underline_cell` (a mnemonic) is underlined. Returns
/// the columns drawn.
int PutText(int row, int col, std::string_view text, int cells, attr_t attr, int skip = 0,
            int underline_cell = -1);
/// Fills `cells` columns from `row`, `col` with blanks in `attr`.
void FillRow(int row, int col, int cells, attr_t attr);
/// Blanks every cell of `rect`.
void ClearRect(const CellRect& rect);
/// A frame around `rect` (its outermost cells).
void DrawFrame(const CellRect& rect, attr_t attr = A_NORMAL);
/// `title` between blanks in the upper border of `rect`, centred, or from `col` when given.
void DrawFrameTitle(const CellRect& rect, std::string_view title, attr_t attr, int col = -1,
                    int underline_cell = -1);

}  // namespace quillet

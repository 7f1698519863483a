// The columns of a page's controls fitted to what they show: each control gets the columns its
// caption or its lines need, the controls beside it on its rows move along to make room, a
// group box grows around the controls inside it, and the page widens as far as the terminal
// lets it. Where even the terminal is too narrow, controls move back left as far as needed,
// and what has more room than it needs gives some up, then what scrolls or stretches (lists,
// fields, pictures); a caption is cut only when nothing else is left. Rows are the template's;
// only columns move.
#pragma once

#include <vector>

#include "toolkit/term/geometry.h"

namespace quillet {

/// One control as the fitting sees it.
struct FitControl {
  CellRect rect;      // placed from the template; columns counted from the page's inner edge
  int band_rows = 1;  // rows it takes from rect.row on (a closed drop-down list: one)
  int x = 0, y = 0;   // its place in the template, in dialog units
  int w = 0, h = 0;   // its size in the template, in dialog units
  int content = 0;    // columns that show it whole (a caption, a list's widest line)
  int comfort = 0;    // columns it looks best in (a button's blanks inside its brackets)
  int least = 0;      // fewest columns it may be left with (a list scrolls, a picture stretches)
  bool box = false;   // a group box, drawn around the controls inside it
  int kind = 0;       // what kind of control: controls of a kind one above the other at
                      // about the same column in the template stay in one column
};

/// The fitted columns: each control's rectangle (rows as given), and the page's inner width.
struct ColumnFit {
  std::vector<CellRect> rects;
  int inner_cols = 0;
};

/// Fits `controls` into a page at least `inner_cols` wide inside its border, at most `room`.
ColumnFit FitColumns(const std::vector<FitControl>& controls, int inner_cols, int room);

}  // namespace quillet

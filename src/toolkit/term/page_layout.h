// Where a page's controls go on the terminal: placed from the template (see geometry.h), then
// fitted to what they show (see column_fit.h): every caption whole, a list as wide as its
// lines, the page as wide as that takes and centred on the screen.
#pragma once

#include <vector>

#include "toolkit/page.h"
#include "toolkit/term/geometry.h"

namespace quillet {

/// A page laid out in cells.
struct PageLayout {
  CellRect frame;               // the page with its border
  std::vector<CellRect> rects;  // each control's cells, in the page's order
};

/// Lays `page` out on a screen of `rows` x `cols` cells; `widest` gives, for each control, the
/// columns of its widest item (list and combo boxes; 0 for the others).
PageLayout LayOutPage(const Page& page, const std::vector<int>& widest, int rows, int cols);

/// The columns of the widest item of a list or combo box; 0 for another control.
int WidestItem(const Control& control);

}  // namespace quillet

// Where a page and its controls go on a terminal: dialog units become cells (4 units a
// column, 8 a row, rounded), a page larger than the terminal is scaled down to fit, and the
// page, framed by a border that carries its title, is centred on the screen.
#pragma once

namespace quillet {

/// The smallest terminal the pages are laid out on.
constexpr int kMinScreenRows = 24;
constexpr int kMinScreenCols = 80;

/// A rectangle of cells on the screen.
struct CellRect {
  int row = 0, col = 0, rows = 0, cols = 0;
  /// True when the cell at `r`, `c` lies inside.
  bool Contains(int r, int c) const {
    return r >= row && r < row + rows && c >= col && c < col + cols;
  }
};

class PageGeometry {
 public:
  /// Lays out a page of `width` x `height` dialog units on a screen of `screen_rows` x
  /// `screen_cols` cells.
  PageGeometry(int width, int height, int screen_rows, int screen_cols);

  /// The page with its border.
  CellRect Frame() const { return frame_; }
  /// The cells of a control at `x`, `y` of `w` x `h` dialog units; at least one cell, and
  /// within the page's border.
  CellRect Place(int x, int y, int w, int h) const;

 private:
  double scale_x_ = 1.0, scale_y_ = 1.0;
  CellRect frame_;
};

/// True when a terminal of `rows` x `cols` is large enough for the pages.
bool ScreenLargeEnough(int rows, int cols);

}  // namespace quillet

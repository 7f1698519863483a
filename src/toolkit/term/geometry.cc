// Where a page and its controls go on a terminal.
#include "toolkit/term/geometry.h"

#include <algorithm>
#include <cmath>

namespace quillet {
namespace {

constexpr double kUnitsPerCol = 4.0;
constexpr double kUnitsPerRow = 8.0;

// Rounded, not truncated: truncating puts an option that starts half a cell inside a group
// box onto the box's border.
int Cells(double units, double per_cell, double scale) {
  return static_cast<int>(std::lround(units * scale / per_cell));
}

}  // namespace

PageGeometry::PageGeometry(int width, int height, int screen_rows, int screen_cols) {
  const double inner_cols = std::max(1, screen_cols - 2);
  const double inner_rows = std::max(1, screen_rows - 2);
  scale_x_ = std::min(1.0, inner_cols / (width / kUnitsPerCol));
  scale_y_ = std::min(1.0, inner_rows / (height / kUnitsPerRow));
  frame_.cols = std::min(screen_cols, Cells(width, kUnitsPerCol, scale_x_) + 2);
  frame_.rows = std::min(screen_rows, Cells(height, kUnitsPerRow, scale_y_) + 2);
  frame_.col = std::max(0, (screen_cols - frame_.cols) / 2);
  frame_.row = std::max(0, (screen_rows - frame_.rows) / 2);
}

CellRect PageGeometry::Place(int x, int y, int w, int h) const {
  const int left = Cells(x, kUnitsPerCol, scale_x_);
  const int top = Cells(y, kUnitsPerRow, scale_y_);
  CellRect rect;
  rect.col = frame_.col + 1 + left;
  rect.row = frame_.row + 1 + top;
  rect.cols = std::max(1, Cells(x + w, kUnitsPerCol, scale_x_) - left);
  rect.rows = std::max(1, Cells(y + h, kUnitsPerRow, scale_y_) - top);
  // Nothing reaches over the page's border.
  const int right_edge = frame_.col + frame_.cols - 1;
  const int bottom_edge = frame_.row + frame_.rows - 1;
  rect.col = std::min(rect.col, right_edge - 1);
  rect.row = std::min(rect.row, bottom_edge - 1);
  rect.cols = std::max(1, std::min(rect.cols, right_edge - rect.col));
  rect.rows = std::max(1, std::min(rect.rows, bottom_edge - rect.row));
  return rect;
}

bool ScreenLargeEnough(int rows, int cols) {
  return rows >= kMinScreenRows && cols >= kMinScreenCols;
}

}  // namespace quillet

// Pages placed in cells: the sizes the templates ask for, scaling to fit, rounding.
#include "toolkit/term/geometry.h"

#include <gtest/gtest.h>

#include <vector>

#include "resources/templates.h"

namespace quillet {
namespace {

TEST(PageGeometry, UnscaledPagesTakeFourUnitsAColumnAndEightARowAndABorder) {
  const struct {
    const char* key;
    int cols, rows;
  } cases[] = {{"500", 81, 30}, {"1451", 114, 25}, {"4754", 82, 25}, {"2", 68, 21}};
  for (const auto& c : cases) {
    const DialogTemplate& dialog = *FindTemplate(c.key);
    const CellRect frame = PageGeometry(dialog.w, dialog.h, 40, 120).Frame();
    EXPECT_EQ(frame.cols, c.cols) << c.key;
    EXPECT_EQ(frame.rows, c.rows) << c.key;
    EXPECT_EQ(frame.col, (120 - c.cols) / 2) << c.key;
  }
}

// Every page fits the smallest terminal, scaled down, with each control inside its border.
TEST(PageGeometry, EveryPageFitsEightyByTwentyFour) {
  for (const DialogTemplate& dialog : AllTemplates()) {
    const PageGeometry geometry(dialog.w, dialog.h, kMinScreenRows, kMinScreenCols);
    const CellRect frame = geometry.Frame();
    EXPECT_LE(frame.cols, kMinScreenCols) << dialog.key;
    EXPECT_LE(frame.rows, kMinScreenRows) << dialog.key;
    for (const ControlTemplate& control : dialog.controls) {
      const CellRect rect = geometry.Place(control.x, control.y, control.w, control.h);
      EXPECT_GT(rect.col, frame.col) << dialog.key << " " << control.id;
      EXPECT_GT(rect.row, frame.row) << dialog.key << " " << control.id;
      EXPECT_LT(rect.col + rect.cols, frame.col + frame.cols) << dialog.key << " " << control.id;
      EXPECT_LT(rect.row + rect.rows, frame.row + frame.rows) << dialog.key << " " << control.id;
    }
  }
}

// Rounding, not truncating: option 508 (at 190, 150) lies inside group box 504 (at 182, 61,
// 125 x 105), below the box's upper border and right of its left one.
TEST(PageGeometry, OptionsStayInsideTheirGroupBox) {
  const DialogTemplate& start = *FindTemplate("500");
  const ControlTemplate& box = *start.Find(504);
  for (int option : {505, 506, 507, 508, 509}) {
    const ControlTemplate& tmpl = *start.Find(option);
    const PageGeometry geometry(start.w, start.h, 40, 120);
    const CellRect frame = geometry.Place(box.x, box.y, box.w, box.h);
    const CellRect rect = geometry.Place(tmpl.x, tmpl.y, tmpl.w, tmpl.h);
    EXPECT_GT(rect.col, frame.col) << option;
    EXPECT_GT(rect.row, frame.row) << option;
    EXPECT_LT(rect.row, frame.row + frame.rows - 1) << option;
  }
  const PageGeometry geometry(start.w, start.h, 40, 120);
  EXPECT_EQ(geometry.Place(190, 150, 110, 12).col - geometry.Frame().col - 1, 48);
}

TEST(PageGeometry, TheSmallestScreenIsEightyByTwentyFour) {
  EXPECT_TRUE(ScreenLargeEnough(24, 80));
  EXPECT_FALSE(ScreenLargeEnough(23, 200));
  EXPECT_FALSE(ScreenLargeEnough(60, 79));
}

}  // namespace
}  // namespace quillet

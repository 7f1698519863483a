// Columns fitted to what the controls show: a table of small pages, each control given by the
// cells the template puts it in and what it needs, and where it ends up.
#include "toolkit/term/column_fit.h"

#include <gtest/gtest.h>

#include <vector>

namespace quillet {
namespace {

struct Given {
  int row, col, cols, rows = 1;
  int content = 0, comfort = 0, least = 0;
  bool box = false;
  int kind = 0;
};

// A control placed from a template of 4 units a column and 8 a row.
FitControl Control(const Given& given) {
  FitControl fit;
  fit.rect = {given.row, given.col, given.rows, given.cols};
  fit.band_rows = given.rows;
  fit.x = given.col * 4, fit.w = given.cols * 4;
  fit.y = given.row * 8, fit.h = given.rows * 8;
  fit.content = given.content;
  fit.comfort = given.comfort;
  fit.least = given.least == 0 ? given.content : given.least;
  fit.box = given.box;
  fit.kind = given.kind;
  return fit;
}

struct Placed {
  int col, cols;
};

struct Case {
  const char* what;
  int room;
  std::vector<Given> controls;
  std::vector<Placed> placed;
  int inner_cols;
};

TEST(FitColumns, ControlsMoveAlongTheirRowsAndTheBiggestGiveWay) {
  const Case cases[] = {
      {"placed as the template has them",
       40,
       {{0, 1, 10, 1, 8}, {0, 15, 10, 1, 5}},
       {{1, 10}, {15, 10}},
       30},
      {"a caption wider than its place moves the next one along",
       40,
       {{0, 1, 10, 1, 18}, {0, 15, 10, 1, 10}},
       {{1, 18}, {20, 10}},
       31},
      {"what is on other rows stays",
       40,
       {{0, 1, 10, 1, 18}, {1, 12, 10, 1, 5}},
       {{1, 18}, {12, 10}},
       30},
      {"what reaches past the room moves back left, no further than it must",
       30,
       {{0, 1, 10, 1, 8}, {0, 18, 10, 1, 12}},
       {{1, 10}, {17, 12}},
       30},
      {"a box grows around what it holds and moves its neighbour along",
       40,
       {{0, 1, 12, 4, 8, 0, 0, true}, {1, 3, 8, 1, 14}, {0, 15, 8, 4, 4}},
       {{1, 18}, {3, 14}, {20, 8}},
       30},
      {"controls of a kind one above the other stay one column",
       40,
       {{0, 1, 10, 1, 16}, {0, 12, 10, 1, 4, 0, 0, false, 1}, {1, 12, 10, 1, 4, 0, 0, false, 1}},
       {{1, 16}, {18, 10}, {18, 10}},
       30},
      {"a picture gives up its room before anything is cut",
       30,
       {{0, 1, 16, 2, 0, 0, 4}, {0, 18, 10, 1, 12}},
       {{1, 15}, {17, 12}},
       30},
      {"then a button its inner blanks, then a list the end of its lines",
       30,
       {{0, 1, 10, 1, 20, 0, 10}, {0, 12, 8, 1, 8, 10}},
       {{1, 19}, {21, 8}},
       30},
      {"the page widens as far as the room; a caption longer than that is cut",
       34,
       {{0, 1, 10, 1, 40}},
       {{1, 33}},
       34},
  };
  for (const Case& c : cases) {
    std::vector<FitControl> controls;
    for (const Given& given : c.controls) controls.push_back(Control(given));
    const ColumnFit fit = FitColumns(controls, 30, c.room);
    ASSERT_EQ(fit.rects.size(), c.placed.size()) << c.what;
    for (std::size_t i = 0; i < c.placed.size(); ++i) {
      EXPECT_EQ(fit.rects[i].col, c.placed[i].col) << c.what << ", control " << i;
      EXPECT_EQ(fit.rects[i].cols, c.placed[i].cols) << c.what << ", control " << i;
      EXPECT_EQ(fit.rects[i].row, c.controls[i].row) << c.what << ", control " << i;
    }
    EXPECT_EQ(fit.inner_cols, c.inner_cols) << c.what;
  }
}

// A control is held by a group box when its template place lies within the box's, a couple of
// units of slack allowed past the right and lower edges; held, the box grows around it, else
// the two stand side by side.
TEST(FitColumns, AGroupBoxHoldsWhatStartsAtItsEdgeAndEndsWithinItsSlack) {
  const struct {
    const char* what;
    int x, w;  // the inner control's place in units; the box spans 4 to 52
    bool held;
  } cases[] = {
      {"starting at the box's left edge", 4, 32, true},
      {"starting a unit left of the box", 3, 32, false},
      {"ending at the box's right edge and its slack", 22, 32, true},
      {"ending a unit past the slack", 23, 32, false},
  };
  for (const auto& c : cases) {
    FitControl box = Control({0, 1, 12, 4, 8, 0, 0, true});
    FitControl inner = Control({1, c.x / 4, 8, 1, 14});
    inner.x = c.x;
    inner.w = c.w;
    const ColumnFit fit = FitColumns({box, inner}, 30, 60);
    const CellRect& around = fit.rects[0];
    const CellRect& held = fit.rects[1];
    const bool within = held.col > around.col && held.col + held.cols < around.col + around.cols;
    const bool apart = held.col + held.cols < around.col || around.col + around.cols < held.col;
    EXPECT_EQ(within, c.held) << c.what;
    EXPECT_EQ(apart, !c.held) << c.what;
  }
}

}  // namespace
}  // namespace quillet

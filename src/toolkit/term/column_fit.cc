// The columns of a page's controls fitted to what they show.
#include "toolkit/term/column_fit.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <utility>

namespace quillet {
namespace {

constexpr int kGap = 1;    // blank columns between controls side by side, and before the border
constexpr int kInset = 2;  // a group box's border and a blank before what it holds
// Dialog units two controls' left edges may differ by and still be one column of the page
// (the templates put an option of a group a unit off now and then).
constexpr int kAlignUnits = 2;

bool RowsMeet(const FitControl& a, const FitControl& b) {
  return a.rect.row < b.rect.row + b.band_rows && b.rect.row < a.rect.row + a.band_rows;
}

bool Inside(const FitControl& inner, const FitControl& box) {
  return box.box && inner.x >= box.x && inner.y >= box.y &&
         inner.x + inner.w <= box.x + box.w + kAlignUnits &&
         inner.y + inner.h <= box.y + box.h + kAlignUnits;
}

class Fitter {
 public:
  Fitter(const std::vector<FitControl>& controls, int room);

  ColumnFit Fit(int inner_cols);

 private:
  // Places every control at its template column (`packed`: at most a column from the border),
  // then moves each right as far as its neighbours and its box need.
  void Solve(bool packed);
  // Moves back left what reaches past the room, and what stands left of it on its rows, as far
  // as needed and no further.
  void PullBack();
  // Columns the page needs beyond `room_`; zero or less when it fits.
  int Overflow() const;
  // Takes columns from the controls beside those that reach past the room, down to `floor`,
  // the most from the one that has most to give, until the page fits or none has any to give.
  void Shrink(const std::vector<int>& floor);

  const std::vector<FitControl>& controls_;
  const int room_;
  std::size_t count_;
  std::vector<int> parent_;                   // the innermost box around each, or -1
  std::vector<std::pair<int, int>> beside_;   // left, right: side by side on a row
  std::vector<std::pair<int, int>> held_;     // box, a control right inside it
  std::vector<std::pair<int, int>> aligned_;  // alike, one above the other in a column
  std::vector<int> own_;                      // the columns each is given
  std::vector<int> col_, cols_, reach_;       // solved: column, width, a box's need
};

Fitter::Fitter(const std::vector<FitControl>& controls, int room)
    : controls_(controls), room_(room), count_(controls.size()), parent_(count_, -1) {
  const auto area = [&](int i) {
    return controls_[static_cast<std::size_t>(i)].w * controls_[static_cast<std::size_t>(i)].h;
  };
  const auto within = [&](std::size_t i, std::size_t j) {
    return i != j && Inside(controls_[i], controls_[j]);
  };
  for (std::size_t i = 0; i < count_; ++i) {
    for (std::size_t j = 0; j < count_; ++j) {
      if (!within(i, j)) continue;
      if (parent_[i] < 0 || area(static_cast<int>(j)) < area(parent_[i]))
        parent_[i] = static_cast<int>(j);
    }
    if (parent_[i] >= 0) held_.emplace_back(parent_[i], static_cast<int>(i));
  }
  for (std::size_t i = 0; i < count_; ++i) {
    for (std::size_t j = i + 1; j < count_; ++j) {
      const FitControl& a = controls_[i];
      const FitControl& b = controls_[j];
      if (within(i, j) || within(j, i)) continue;
      if (RowsMeet(a, b)) {
        // The one whose middle lies further left comes first.
        const bool a_first = 2 * a.x + a.w <= 2 * b.x + b.w;
        beside_.emplace_back(a_first ? static_cast<int>(i) : static_cast<int>(j),
                             a_first ? static_cast<int>(j) : static_cast<int>(i));
      } else if (a.kind == b.kind && !a.box && parent_[i] == parent_[j] &&
                 std::abs(a.x - b.x) <= kAlignUnits) {
        aligned_.emplace_back(static_cast<int>(i), static_cast<int>(j));
      }
    }
  }
  // Left to right, so that one pass mostly settles them.
  std::sort(beside_.begin(), beside_.end(), [&](const auto& p, const auto& q) {
    return controls_[static_cast<std::size_t>(p.first)].rect.col <
           controls_[static_cast<std::size_t>(q.first)].rect.col;
  });
  own_.resize(count_);
  for (std::size_t i = 0; i < count_; ++i) {
    const FitControl& c = controls_[i];
    own_[i] = std::max({c.rect.cols, c.comfort, c.content, 1});
  }
}

void Fitter::Solve(bool packed) {
  reach_.assign(count_, 0);
  cols_ = own_;
  col_.resize(count_);
  for (std::size_t i = 0; i < count_; ++i)
    col_[i] = packed ? std::min(controls_[i].rect.col, 1) : controls_[i].rect.col;
  const auto raise = [](int& value, int to) {
    if (value >= to) return false;
    value = to;
    return true;
  };
  for (std::size_t pass = 0; pass <= count_ + 2; ++pass) {
    bool moved = false;
    for (const auto& [left, right] : beside_) {
      const auto l = static_cast<std::size_t>(left);
      moved |= raise(col_[static_cast<std::size_t>(right)], col_[l] + cols_[l] + kGap);
    }
    for (const auto& [box, inner] : held_) {
      const auto b = static_cast<std::size_t>(box);
      const auto i = static_cast<std::size_t>(inner);
      const int offset = controls_[i].rect.col - controls_[b].rect.col;
      moved |= raise(col_[i], col_[b] + (packed ? kInset : std::max(kInset, offset)));
      moved |= raise(cols_[b], col_[i] + cols_[i] + kInset - col_[b]);
    }
    for (const auto& [one, other] : aligned_) {
      const auto a = static_cast<std::size_t>(one);
      const auto b = static_cast<std::size_t>(other);
      const int col = std::max(col_[a], col_[b]);
      moved |= raise(col_[a], col);
      moved |= raise(col_[b], col);
    }
    if (!moved) break;
  }
  for (const auto& [box, inner] : held_) {
    const auto b = static_cast<std::size_t>(box);
    const auto i = static_cast<std::size_t>(inner);
    reach_[b] = std::max(reach_[b], col_[i] + cols_[i] + kInset - col_[b]);
  }
}

void Fitter::PullBack() {
  std::vector<int> latest(count_);
  for (std::size_t i = 0; i < count_; ++i) latest[i] = room_ - kGap - cols_[i];
  const auto lower = [](int& value, int to) {
    if (value <= to) return false;
    value = to;
    return true;
  };
  for (std::size_t pass = 0; pass <= count_ + 2; ++pass) {
    bool moved = false;
    for (auto pair = beside_.rbegin(); pair != beside_.rend(); ++pair) {
      const auto l = static_cast<std::size_t>(pair->first);
      moved |= lower(latest[l], latest[static_cast<std::size_t>(pair->second)] - cols_[l] - kGap);
    }
    // A box and what it holds move as one.
    for (const auto& [box, inner] : held_) {
      const auto b = static_cast<std::size_t>(box);
      const auto i = static_cast<std::size_t>(inner);
      const int offset = col_[i] - col_[b];
      moved |= lower(latest[b], latest[i] - offset);
      moved |= lower(latest[i], latest[b] + offset);
    }
    for (const auto& [one, other] : aligned_) {
      const auto a = static_cast<std::size_t>(one);
      const auto b = static_cast<std::size_t>(other);
      const int col = std::min(latest[a], latest[b]);
      moved |= lower(latest[a], col);
      moved |= lower(latest[b], col);
    }
    if (!moved) break;
  }
  for (std::size_t i = 0; i < count_; ++i) col_[i] = std::min(col_[i], latest[i]);
}

int Fitter::Overflow() const {
  int right = 0;
  for (std::size_t i = 0; i < count_; ++i) right = std::max(right, col_[i] + cols_[i]);
  return right + kGap - room_;
}

void Fitter::Shrink(const std::vector<int>& floor) {
  for (int over = Overflow(); over > 0; over = Overflow()) {
    std::size_t best = count_;
    int most = 0;
    for (std::size_t i = 0; i < count_; ++i) {
      bool beside_overflow = false;
      for (std::size_t j = 0; j < count_ && !beside_overflow; ++j) {
        beside_overflow = col_[j] + cols_[j] + kGap > room_ && RowsMeet(controls_[i], controls_[j]);
      }
      if (!beside_overflow) continue;
      // A box is as wide as what it holds needs, whatever it is given itself.
      const int slack = own_[i] - std::max(floor[i], reach_[i]);
      if (slack > most) {
        most = slack;
        best = i;
      }
    }
    if (best == count_) return;
    own_[best] -= std::min(over, most);
    Solve(true);
  }
}

ColumnFit Fitter::Fit(int inner_cols) {
  // What each may give up: first the room it has beyond what it looks best in, then the
  // blanks of its comfort, then what it scrolls or stretches.
  std::vector<std::vector<int>> floors(3, std::vector<int>(count_));
  for (std::size_t i = 0; i < count_; ++i) {
    const FitControl& c = controls_[i];
    const int least = std::max(1, std::min(c.least, own_[i]));
    floors[0][i] = std::max(least, std::min(own_[i], std::max(c.content, c.comfort)));
    floors[1][i] = std::max(least, std::min(own_[i], c.content));
    floors[2][i] = least;
  }
  // Packed as close as the neighbours let them, do the controls fit? Take from them until
  // they do, then place them from the template's columns and move back what reaches too far.
  Solve(true);
  for (const std::vector<int>& floor : floors) Shrink(floor);
  if (Overflow() <= 0) {
    Solve(false);
    PullBack();
  }
  ColumnFit fit;
  int right = 0;
  for (std::size_t i = 0; i < count_; ++i) {
    CellRect rect = controls_[i].rect;
    // Where even the terminal's room is too small, the last columns are cut.
    rect.col = std::clamp(col_[i], 0, std::max(0, room_ - 1));
    rect.cols = std::max(1, std::min(cols_[i], room_ - rect.col));
    right = std::max(right, rect.col + rect.cols);
    fit.rects.push_back(rect);
  }
  fit.inner_cols = std::min(room_, std::max(inner_cols, right + kGap));
  return fit;
}
}  // namespace

ColumnFit FitColumns(const std::vector<FitControl>& controls, int inner_cols, int room) {
  return Fitter(controls, room).Fit(inner_cols);
}

}  // namespace quillet

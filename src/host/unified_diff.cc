// A shortest edit script between the lines of two texts (Myers' algorithm in linear space,
// common ends first taken off), printed as the hunks of a unified diff.
#include "host/unified_diff.h"

#include <vector>

namespace quillet {
namespace {

constexpr int kContext = 3;

// The lines of a text, each with its "\n" (the last one may have none).
std::vector<std::string_view> LinesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t from = 0;
  while (from < text.size()) {
    const std::size_t end = text.find('\n', from);
    const std::size_t to = end == std::string_view::npos ? text.size() : end + 1;
    lines.push_back(text.substr(from, to - from));
    from = to;
  }
  return lines;
}

// Marks, for each line of a and of b, whether the shortest edit script deletes or inserts it.
class EditScript {
 public:
  EditScript(const std::vector<std::string_view>& a, const std::vector<std::string_view>& b)
      : a_(a), b_(b), deleted_(a.size(), false), inserted_(b.size(), false) {
    // Diagonals run from -(n + m) to 2 (n + m) at the most, and one beyond on either side.
    const std::size_t diagonals = 3 * (a.size() + b.size()) + 5;
    forward_.resize(diagonals);
    backward_.resize(diagonals);
    offset_ = static_cast<long>(a.size() + b.size()) + 2;
    Compare(0, static_cast<long>(a.size()), 0, static_cast<long>(b.size()));
  }
  const std::vector<bool>& Deleted() const { return deleted_; }
  const std::vector<bool>& Inserted() const { return inserted_; }

 private:
  struct Split {
    long x_start, y_start, x_end, y_end;  // the middle snake
  };

  bool Same(long x, long y) const { return a_[x] == b_[y]; }

  void Compare(long a_lo, long a_hi, long b_lo, long b_hi) {
    while (a_lo < a_hi && b_lo < b_hi && Same(a_lo, b_lo)) ++a_lo, ++b_lo;
    while (a_lo < a_hi && b_lo < b_hi && Same(a_hi - 1, b_hi - 1)) --a_hi, --b_hi;
    if (a_lo == a_hi) {
      for (long y = b_lo; y < b_hi; ++y) inserted_[y] = true;
      return;
    }
    if (b_lo == b_hi) {
      for (long x = a_lo; x < a_hi; ++x) deleted_[x] = true;
      return;
    }
    const Split split = MiddleSnake(a_lo, a_hi, b_lo, b_hi);
    Compare(a_lo, split.x_start, b_lo, split.y_start);
    Compare(split.x_end, a_hi, split.y_end, b_hi);
  }

  // The snake in the middle of a shortest path from (a_lo, b_lo) to (a_hi, b_hi); diagonals
  // k = x - y are counted from (a_lo, b_lo).
  Split MiddleSnake(long a_lo, long a_hi, long b_lo, long b_hi) {
    const long n = a_hi - a_lo;
    const long m = b_hi - b_lo;
    const long delta = n - m;
    const bool odd = (delta & 1) != 0;
    long* fwd = forward_.data() + offset_;
    long* bwd = backward_.data() + offset_;
    fwd[1] = 0;
    bwd[delta - 1] = n;
    for (long d = 0; d <= (n + m + 1) / 2; ++d) {
      for (long k = -d; k <= d; k += 2) {
        long x = (k == -d || (k != d && fwd[k - 1] < fwd[k + 1])) ? fwd[k + 1] : fwd[k - 1] + 1;
        long y = x - k;
        const long x0 = x;
        const long y0 = y;
        while (x < n && y < m && Same(a_lo + x, b_lo + y)) ++x, ++y;
        fwd[k] = x;
        if (odd && k >= delta - (d - 1) && k <= delta + (d - 1) && x >= bwd[k]) {
          return {a_lo + x0, b_lo + y0, a_lo + x, b_lo + y};
        }
      }
      for (long c = -d; c <= d; c += 2) {
        const long k = c + delta;
        long x = (c == d || (c != -d && bwd[k - 1] < bwd[k + 1])) ? bwd[k - 1] : bwd[k + 1] - 1;
        long y = x - k;
        const long x1 = x;
        const long y1 = y;
        while (x > 0 && y > 0 && Same(a_lo + x - 1, b_lo + y - 1)) --x, --y;
        bwd[k] = x;
        if (!odd && k >= -d && k <= d && x <= fwd[k]) {
          return {a_lo + x, b_lo + y, a_lo + x1, b_lo + y1};
        }
      }
    }
    return {a_lo, b_lo, a_hi, b_hi};  // not reached: a path always exists
  }

  const std::vector<std::string_view>& a_;
  const std::vector<std::string_view>& b_;
  std::vector<bool> deleted_;
  std::vector<bool> inserted_;
  std::vector<long> forward_;
  std::vector<long> backward_;
  long offset_ = 0;
};

// One run of changes: lines [a, a_end) of the old text replaced by [b, b_end) of the new.
struct Change {
  long a, a_end, b, b_end;
};

std::vector<Change> ChangesOf(const EditScript& script, long n, long m) {
  std::vector<Change> changes;
  long x = 0;
  long y = 0;
  while (x < n || y < m) {
    if (x < n && y < m && !script.Deleted()[x] && !script.Inserted()[y]) {
      ++x, ++y;
      continue;
    }
    Change change{x, x, y, y};
    while (change.a_end < n && script.Deleted()[change.a_end]) ++change.a_end;
    while (change.b_end < m && script.Inserted()[change.b_end]) ++change.b_end;
    changes.push_back(change);
    x = change.a_end;
    y = change.b_end;
  }
  return changes;
}

// "START,COUNT" of a hunk's side, lines counted from 1; an empty side names the line before.
std::string Range(long start, long count) {
  if (count == 1) return std::to_string(start + 1);
  return std::to_string(count == 0 ? start : start + 1) + "," + std::to_string(count);
}

void PutLine(std::string& out, char mark, std::string_view line) {
  out += mark;
  out.append(line);
  if (line.empty() || line.back() != '\n') out += "\n\\ No newline at end of file\n";
}

}  // namespace

std::string UnifiedDiff(std::string_view old_text, std::string_view new_text,
                        const std::string& old_label, const std::string& new_label) {
  const std::vector<std::string_view> a = LinesOf(old_text);
  const std::vector<std::string_view> b = LinesOf(new_text);
  const long n = static_cast<long>(a.size());
  const long m = static_cast<long>(b.size());
  const EditScript script(a, b);
  const std::vector<Change> changes = ChangesOf(script, n, m);
  if (changes.empty()) return {};

  std::string out = "--- " + old_label + "\n+++ " + new_label + "\n";
  for (std::size_t first = 0; first < changes.size();) {
    // A hunk takes the changes whose context lines meet or overlap.
    std::size_t last = first;
    while (last + 1 < changes.size() && changes[last + 1].a - changes[last].a_end <= 2 * kContext) {
      ++last;
    }
    const long a_start = std::max(0L, changes[first].a - kContext);
    const long a_end = std::min(n, changes[last].a_end + kContext);
    const long b_start = changes[first].b - (changes[first].a - a_start);
    const long b_end = changes[last].b_end + (a_end - changes[last].a_end);
    out +=
        "@@ -" + Range(a_start, a_end - a_start) + " +" + Range(b_start, b_end - b_start) + " @@\n";
    long x = a_start;
    for (std::size_t i = first; i <= last; ++i) {
      for (; x < changes[i].a; ++x) PutLine(out, ' ', a[x]);
      for (long k = changes[i].a; k < changes[i].a_end; ++k) PutLine(out, '-', a[k]);
      for (long k = changes[i].b; k < changes[i].b_end; ++k) PutLine(out, '+', b[k]);
      x = changes[i].a_end;
    }
    for (; x < a_end; ++x) PutLine(out, ' ', a[x]);
    first = last + 1;
  }
  return out;
}

}  // namespace quillet

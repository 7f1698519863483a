// The edit script of two texts' lines.
#include "host/edit_script.h"

#include <limits>
#include <unordered_map>

namespace quillet {
namespace {

constexpr long kFar = std::numeric_limits<long>::max();  // beyond every line

}  // namespace

EditScript::EditScript(const std::vector<std::string_view>& a,
                       const std::vector<std::string_view>& b)
    : n_(static_cast<long>(a.size())), m_(static_cast<long>(b.size())) {
  Number(a, b);
  // One place more at either end: no change stands before the first line or after the last.
  deleted_.assign(a.size() + 2, 0);
  inserted_.assign(b.size() + 2, 0);
  // A line without its like in the other text is changed for certain; the search runs on
  // the others only.
  Keep(a_, b_, deleted_, kept_a_);
  Keep(b_, a_, inserted_, kept_b_);
  const long kept_n = static_cast<long>(kept_a_.size());
  const long kept_m = static_cast<long>(kept_b_.size());
  const std::size_t diagonals = kept_a_.size() + kept_b_.size() + 3;
  forward_.resize(diagonals);
  backward_.resize(diagonals);
  offset_ = kept_m + 1;
  for (long x : kept_a_) xs_.push_back(a_[x]);
  for (long y : kept_b_) ys_.push_back(b_[y]);
  Compare(0, kept_n, 0, kept_m);
  Shift(a_, deleted_, inserted_);
  Shift(b_, inserted_, deleted_);
}

// Gives equal lines one number.
void EditScript::Number(const std::vector<std::string_view>& a,
                        const std::vector<std::string_view>& b) {
  std::unordered_map<std::string_view, long> numbers;
  const auto number = [&](std::string_view line) {
    return numbers.emplace(line, static_cast<long>(numbers.size())).first->second;
  };
  for (std::string_view line : a) a_.push_back(number(line));
  for (std::string_view line : b) b_.push_back(number(line));
}

// Marks in `changed` the lines of `lines` that the search need not see: those `other` has
// no like of, and within a run of such lines those that `other` has very many of (where
// they do not stand at the run's ends); the rest go to `kept`.
void EditScript::Keep(const std::vector<long>& lines, const std::vector<long>& other,
                      std::vector<char>& changed, std::vector<long>& kept) {
  std::unordered_map<long, long> in_other;
  for (long line : other) ++in_other[line];
  std::size_t many = 5;  // about the square root of the number of lines
  for (std::size_t tem = lines.size() / 64; (tem >>= 2) > 0;) many *= 2;
  const long end = static_cast<long>(lines.size());
  // 0: kept, 1: left out, 2: left out only within a run of lines left out.
  std::vector<char> out(lines.size(), 0);
  for (long i = 0; i < end; ++i) {
    const auto found = in_other.find(lines[i]);
    const std::size_t count = found == in_other.end() ? 0 : found->second;
    out[i] = count == 0 ? 1 : count > many ? 2 : 0;
  }
  for (long i = 0; i < end; ++i) {
    if (out[i] == 2) {
      out[i] = 0;
    } else if (out[i] != 0) {
      KeepRunEnds(out, i);
    }
  }
  for (long i = 0; i < end; ++i) {
    if (out[i] != 0) {
      changed[i + 1] = 1;
    } else {
      kept.push_back(i);
    }
  }
}

// For the run of lines left out that starts at `i` (a line surely left out): keeps the lines
// only likely left out at its end, all of them when they are a quarter of the run, long
// stretches of them, and those near its ends; moves `i` to the run's last line.
void EditScript::KeepRunEnds(std::vector<char>& out, long& i) {
  const long end = static_cast<long>(out.size());
  long j = i;
  long likely = 0;
  for (; j < end && out[j] != 0; ++j) likely += out[j] == 2 ? 1 : 0;
  while (j > i && out[j - 1] == 2) out[--j] = 0, --likely;
  const long length = j - i;
  if (likely * 4 > length) {
    while (j > i) {
      if (out[--j] == 2) out[j] = 0;
    }
    i += length - 1;
    return;
  }
  long minimum = 1;
  for (long tem = length >> 2; (tem >>= 2) > 0;) minimum <<= 1;
  ++minimum;
  for (long k = 0, consecutive = 0; k < length; ++k) {
    if (out[i + k] != 2) {
      consecutive = 0;
    } else if (minimum == ++consecutive) {
      k -= consecutive;  // back to the stretch's start, to keep it all
    } else if (minimum < consecutive) {
      out[i + k] = 0;
    }
  }
  for (long k = 0, consecutive = 0; k < length; ++k) {
    if (k >= 8 && out[i + k] == 1) break;
    if (out[i + k] == 2) {
      consecutive = 0;
      out[i + k] = 0;
    } else {
      consecutive = out[i + k] == 0 ? 0 : consecutive + 1;
    }
    if (consecutive == 3) break;
  }
  i += length - 1;
  for (long k = 0, consecutive = 0; k < length; ++k) {
    if (k >= 8 && out[i - k] == 1) break;
    if (out[i - k] == 2) {
      consecutive = 0;
      out[i - k] = 0;
    } else {
      consecutive = out[i - k] == 0 ? 0 : consecutive + 1;
    }
    if (consecutive == 3) break;
  }
}

// Compares the kept lines [a_lo, a_hi) of a with [b_lo, b_hi) of b.
void EditScript::Compare(long a_lo, long a_hi, long b_lo, long b_hi) {
  while (a_lo < a_hi && b_lo < b_hi && xs_[a_lo] == ys_[b_lo]) ++a_lo, ++b_lo;
  while (a_hi > a_lo && b_hi > b_lo && xs_[a_hi - 1] == ys_[b_hi - 1]) --a_hi, --b_hi;
  if (a_lo == a_hi) {
    for (long y = b_lo; y < b_hi; ++y) inserted_[kept_b_[y] + 1] = 1;
  } else if (b_lo == b_hi) {
    for (long x = a_lo; x < a_hi; ++x) deleted_[kept_a_[x] + 1] = 1;
  } else {
    long x_mid = 0;
    long y_mid = 0;
    Middle(a_lo, a_hi, b_lo, b_hi, x_mid, y_mid);
    Compare(a_lo, x_mid, b_lo, y_mid);
    Compare(x_mid, a_hi, y_mid, b_hi);
  }
}

// A point in the middle of a shortest path from (a_lo, b_lo) to (a_hi, b_hi), found by
// searching from both ends at once; diagonals k = x - y, kept inside the rectangle.
void EditScript::Middle(long a_lo, long a_hi, long b_lo, long b_hi, long& x_mid, long& y_mid) {
  long* fwd = forward_.data() + offset_;
  long* bwd = backward_.data() + offset_;
  const long k_min = a_lo - b_hi;
  const long k_max = a_hi - b_lo;
  const long f_mid = a_lo - b_lo;
  const long b_mid = a_hi - b_hi;
  const bool odd = ((f_mid - b_mid) & 1) != 0;
  long f_min = f_mid, f_max = f_mid, b_min = b_mid, b_max = b_mid;
  fwd[f_mid] = a_lo;
  bwd[b_mid] = a_hi;
  for (;;) {
    if (f_min > k_min) {
      fwd[--f_min - 1] = -1;
    } else {
      ++f_min;
    }
    if (f_max < k_max) {
      fwd[++f_max + 1] = -1;
    } else {
      --f_max;
    }
    for (long k = f_max; k >= f_min; k -= 2) {
      const long lo = fwd[k - 1];
      const long hi = fwd[k + 1];
      long x = lo >= hi ? lo + 1 : hi;
      long y = x - k;
      while (x < a_hi && y < b_hi && xs_[x] == ys_[y]) ++x, ++y;
      fwd[k] = x;
      if (odd && b_min <= k && k <= b_max && bwd[k] <= x) {
        x_mid = x;
        y_mid = y;
        return;
      }
    }
    if (b_min > k_min) {
      bwd[--b_min - 1] = kFar;
    } else {
      ++b_min;
    }
    if (b_max < k_max) {
      bwd[++b_max + 1] = kFar;
    } else {
      --b_max;
    }
    for (long k = b_max; k >= b_min; k -= 2) {
      const long lo = bwd[k - 1];
      const long hi = bwd[k + 1];
      long x = lo < hi ? lo : hi - 1;
      long y = x - k;
      while (x > a_lo && y > b_lo && xs_[x - 1] == ys_[y - 1]) --x, --y;
      bwd[k] = x;
      if (!odd && f_min <= k && k <= f_max && x <= fwd[k]) {
        x_mid = x;
        y_mid = y;
        return;
      }
    }
  }
}

// Slides each run of changed lines of one text (`lines`, its marks `changed`, the other
// text's marks `other`) as far down as equal lines allow, so that runs merge, then back up
// to where it meets a run of the other text, if it met one on the way.
void EditScript::Shift(const std::vector<long>& lines, std::vector<char>& changed_marks,
                       const std::vector<char>& other_marks) {
  char* changed = changed_marks.data() + 1;
  const char* other = other_marks.data() + 1;
  const long end = static_cast<long>(lines.size());
  long i = 0;
  long j = 0;
  for (;;) {
    while (i < end && !changed[i]) {
      while (other[j++]) {
      }
      ++i;
    }
    if (i == end) return;
    long start = i;
    while (changed[++i]) {
    }
    while (other[j]) ++j;
    long corresponding = 0;
    long run = 0;
    do {
      run = i - start;
      while (start > 0 && lines[start - 1] == lines[i - 1]) {
        changed[--start] = 1;
        changed[--i] = 0;
        while (changed[start - 1]) --start;
        while (other[--j]) {
        }
      }
      corresponding = other[j - 1] ? i : end;
      while (i != end && lines[start] == lines[i]) {
        changed[start++] = 0;
        changed[i++] = 1;
        while (changed[i]) ++i;
        while (other[++j]) corresponding = i;
      }
    } while (run != i - start);
    while (corresponding < i) {
      changed[--start] = 1;
      changed[--i] = 0;
      while (other[--j]) {
      }
    }
  }
}

}  // namespace quillet

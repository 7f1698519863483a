// The lines of two texts, their edit script, and the hunks of a unified diff.
#include "host/unified_diff.h"

#include <vector>

#include "host/edit_script.h"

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

// One run of changes: lines [a, a_end) of the old text replaced by [b, b_end) of the new.
struct Change {
  long a, a_end, b, b_end;
};

std::vector<Change> ChangesOf(const EditScript& script, long n, long m) {
  std::vector<Change> changes;
  long x = 0;
  long y = 0;
  while (x < n || y < m) {
    if (x < n && y < m && !script.Deleted(x) && !script.Inserted(y)) {
      ++x, ++y;
      continue;
    }
    Change change{x, x, y, y};
    while (change.a_end < n && script.Deleted(change.a_end)) ++change.a_end;
    while (change.b_end < m && script.Inserted(change.b_end)) ++change.b_end;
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

// Sorting a text list in text order, on several threads for a long list.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "host/parallel.h"
#include "host/prefetch.h"
#include "host/text.h"

namespace quillet {

namespace {

// A text's place in a list and its first 16 bytes as two numbers that compare as the bytes do
// (missing bytes count as 0: a path holds no 0 byte, and equal numbers are told apart by the
// texts).
struct SortKey {
  std::uint64_t high;
  std::uint64_t low;
  std::uint32_t at;
};

// A list this long or longer is sorted in parts of at least this many texts, one per thread,
// and the parts merged.
constexpr std::size_t kSmallestPart = 8192;

// Bytes from..from+7 of text as a big-endian number, 0 for the bytes past its end.
std::uint64_t PrefixWord(const std::string& text, std::size_t from) {
  std::uint64_t word = 0;
  for (std::size_t i = from; i < from + 8; ++i) {
    word = (word << 8) | (i < text.size() ? static_cast<unsigned char>(text[i]) : 0u);
  }
  return word;
}

// TextBefore, here where the sorts can inline it: the bytes compared unsigned, a shorter prefix
// first.
bool Before(const std::string& a, const std::string& b) {
  return a.compare(b) < 0;
}

bool SameBytes(const SortKey& a, const SortKey& b) {
  return a.high == b.high && a.low == b.low;
}

// The order of the keys by their bytes alone (a lambda, so that the sorts inline it).
constexpr auto kBytesBefore = [](const SortKey& a, const SortKey& b) {
  return a.high != b.high ? a.high < b.high : a.low < b.low;
};

// Sorts `items` when they are a few sorted runs one after the other (a sorted list with others
// added at its end, or one moved to its front) by merging the runs, and returns true; returns
// false, leaving them as they are, when they are more runs.
bool MergedFewRuns(std::vector<std::string>& items) {
  constexpr std::size_t kFewRuns = 8;
  std::vector<std::size_t> starts{0};
  for (std::size_t i = 1; i < items.size(); ++i) {
    if (!Before(items[i], items[i - 1])) continue;
    if (starts.size() == kFewRuns) return false;
    starts.push_back(i);
  }
  // From the last run on, each run merged with the sorted runs after it.
  for (std::size_t run = starts.size() - 1; run-- > 0;) {
    std::inplace_merge(items.begin() + static_cast<std::ptrdiff_t>(starts[run]),
                       items.begin() + static_cast<std::ptrdiff_t>(starts[run + 1]), items.end(),
                       [](const std::string& a, const std::string& b) { return Before(a, b); });
  }
  return true;
}

// Makes keys[begin, end) the keys of items[begin, end) in their texts' order. The keys are
// sorted by their 16 bytes alone, so that no comparison reads a text; then each run of keys
// that agree in them by their texts, read once each and compared while they are at hand.
void SortPart(const std::vector<std::string>& items, std::vector<SortKey>& keys, std::size_t begin,
              std::size_t end) {
  for (std::size_t i = begin; i < end; ++i) {
    PrefetchAhead(items, i);
    const std::string& text = items[i];
    keys[i] = {PrefixWord(text, 0), PrefixWord(text, 8), static_cast<std::uint32_t>(i)};
  }
  const auto first = keys.begin() + static_cast<std::ptrdiff_t>(begin);
  const auto last = keys.begin() + static_cast<std::ptrdiff_t>(end);
  std::sort(first, last, kBytesBefore);
  for (auto run = first; run != last;) {
    auto run_end = run + 1;
    while (run_end != last && SameBytes(*run_end, *run)) ++run_end;
    if (run_end - run > 1) {
      std::sort(run, run_end, [&items](const SortKey& a, const SortKey& b) {
        return Before(items[a.at], items[b.at]);
      });
    }
    run = run_end;
  }
}

// Sorts the keys of all items, in parts on several threads when the list is long: each part
// sorted on its own, then the parts merged two by two, the merges of a round at once.
std::vector<SortKey> SortedKeys(const std::vector<std::string>& items) {
  std::vector<SortKey> keys(items.size());
  const std::size_t parts = PartsFor(items.size(), kSmallestPart);
  std::vector<std::size_t> bounds(parts + 1);
  for (std::size_t p = 0; p <= parts; ++p) bounds[p] = items.size() * p / parts;
  ParallelFor(parts, [&](std::size_t p) { SortPart(items, keys, bounds[p], bounds[p + 1]); });
  if (parts == 1) return keys;
  const auto before = [&items](const SortKey& a, const SortKey& b) {
    return kBytesBefore(a, b) || (SameBytes(a, b) && Before(items[a.at], items[b.at]));
  };
  const auto at = [](std::vector<SortKey>& v, std::size_t i) {
    return v.begin() + static_cast<std::ptrdiff_t>(i);
  };
  std::vector<SortKey> merged(keys.size());
  while (bounds.size() > 2) {
    const std::size_t ranges = bounds.size() - 1;
    // Ranges 2m and 2m + 1 become one; a last range without a partner is copied.
    ParallelFor((ranges + 1) / 2, [&](std::size_t m) {
      const std::size_t begin = bounds[2 * m];
      const std::size_t middle = bounds[std::min(2 * m + 1, ranges)];
      const std::size_t end = bounds[std::min(2 * m + 2, ranges)];
      std::merge(at(keys, begin), at(keys, middle), at(keys, middle), at(keys, end),
                 at(merged, begin), before);
    });
    std::vector<std::size_t> next;
    for (std::size_t b = 0; b < ranges; b += 2) next.push_back(bounds[b]);
    next.push_back(bounds[ranges]);
    bounds.swap(next);
    keys.swap(merged);
  }
  return keys;
}

}  // namespace

const List<std::string>& Sort(const List<std::string>& list) {
  // Equal texts cannot be told apart, so any order of equal texts gives the same list.
  std::vector<std::string>& items = list.Items();
  if (items.size() < 2 || MergedFewRuns(items)) return list;
  std::vector<SortKey> keys = SortedKeys(items);
  // The texts move to their places along the cycles of the order found, each once; a key marks
  // its place done by naming itself.
  for (std::uint32_t start = 0; start < keys.size(); ++start) {
    if (keys[start].at == start) continue;
    std::string held = std::move(items[start]);
    for (std::uint32_t to = start;;) {
      const std::uint32_t from = keys[to].at;
      keys[to].at = to;
      if (from == start) {
        items[to] = std::move(held);
        break;
      }
      items[to] = std::move(items[from]);
      to = from;
    }
  }
  return list;
}

}  // namespace quillet

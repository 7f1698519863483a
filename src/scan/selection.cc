#include "scan/selection.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/prefetch.h"
#include "scan/listing_entry.h"

namespace quillet {
namespace {

// The set of texts of a selection, held as positions in it: an open-addressed table of
// position and a part of the hash, so a lookup reads one compact slot and compares a text only
// when the hashes agree. The selection may grow while the set is used, up to the room given at
// the start.
class PathSet {
 public:
  PathSet(const std::vector<std::string>& items, std::size_t room) : items_(items) {
    std::size_t capacity = 16;
    while (capacity < room + room / 2) capacity *= 2;  // at most two thirds full
    slots_.resize(capacity);
    mask_ = capacity - 1;
  }

  static std::size_t Hash(std::string_view text) { return std::hash<std::string_view>{}(text); }

  /// Asks the processor to fetch the slot where a text of that hash is looked for first.
  void Prefetch(std::size_t hash) const { quillet::Prefetch(&slots_[hash & mask_]); }

  /// True when some held position names a text equal to path (whose hash is given).
  bool Contains(std::string_view path, std::size_t hash) const {
    const std::uint32_t tag = Tag(hash);
    for (std::size_t at = hash & mask_;; at = (at + 1) & mask_) {
      const Slot& slot = slots_[at];
      if (slot.position == 0) return false;
      if (slot.tag == tag && items_[slot.position - 1] == path) return true;
    }
  }

  /// Holds position i of the selection (a text the set does not hold yet, or a repeat of one).
  void Insert(std::size_t i, std::size_t hash) {
    std::size_t at = hash & mask_;
    while (slots_[at].position != 0) at = (at + 1) & mask_;
    slots_[at] = {static_cast<std::uint32_t>(i + 1), Tag(hash)};
  }

 private:
  struct Slot {
    std::uint32_t position = 0;  // 1-based; 0 marks a free slot
    std::uint32_t tag = 0;
  };

  static std::uint32_t Tag(std::size_t hash) {
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(hash) >> 32);
  }

  const std::vector<std::string>& items_;
  std::vector<Slot> slots_;
  std::size_t mask_ = 0;
};

// An entry read ahead of its turn: its path (which may lie in `unquoted`) and the path's hash.
struct ReadAhead {
  std::string_view path;
  std::size_t hash = 0;
  std::string unquoted;
};

}  // namespace

void ADDFILES(const List<std::string>& entries, const List<std::string>& selection) {
  std::vector<std::string>& items = selection.Items();
  items.reserve(items.size() + entries.Len());
  PathSet held(items, items.size() + entries.Len());
  for (std::size_t i = 0; i < items.size(); ++i) held.Insert(i, PathSet::Hash(items[i]));
  // The entries are read a few places ahead of their turn and the slot each will look at is
  // fetched then, so that the lookups of a long list do not wait for memory one by one.
  constexpr std::size_t kAhead = 8;
  std::array<ReadAhead, kAhead> ahead;
  const auto read = [&](std::size_t i) {
    PrefetchAhead(entries.Items(), i);  // the entry read after this one's lookup is fetched
    ReadAhead& next = ahead[i % kAhead];
    next.path = EntryPathView(entries[i], next.unquoted);
    next.hash = PathSet::Hash(next.path);
    held.Prefetch(next.hash);
  };
  for (std::size_t i = 0; i < kAhead && i < entries.Len(); ++i) read(i);
  for (std::size_t i = 0; i < entries.Len(); ++i) {
    const ReadAhead& entry = ahead[i % kAhead];
    if (!entry.path.empty() && !held.Contains(entry.path, entry.hash)) {
      items.emplace_back(entry.path);
      held.Insert(items.size() - 1, entry.hash);
    }
    if (i + kAhead < entries.Len()) read(i + kAhead);
  }
}

void ADDALLFILES(const List<std::string>& entries, const List<std::string>& selection) {
  ADDFILES(entries, selection);
}

const List<std::string>& REMOVEITEMS(const List<std::string>& selection,
                                     const List<std::string>& chosen) {
  // Removing the first equal element once per chosen text is removing, for each text, as many
  // of its first occurrences as it was chosen: one pass over the selection does that.
  std::unordered_map<std::string, std::size_t> to_remove;
  for (const std::string& text : chosen) ++to_remove[text];
  std::vector<std::string> kept;
  kept.reserve(selection.Len());
  for (std::string& path : selection) {
    auto it = to_remove.find(path);
    if (it != to_remove.end() && it->second > 0) {
      --it->second;
      continue;
    }
    kept.push_back(std::move(path));
  }
  selection.Assign(std::move(kept));
  return selection;
}

}  // namespace quillet

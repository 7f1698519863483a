#include "scan/selection.h"

#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "scan/listing_entry.h"

namespace quillet {
namespace {

// The set of texts of a selection, held as positions in it: an open-addressed table of hash
// and position, so a lookup reads one compact slot and compares a text only when the hashes
// agree. The selection may grow while the set is used, up to the room given at the start.
class PathSet {
 public:
  PathSet(const std::vector<std::string>& items, std::size_t room) : items_(items) {
    std::size_t capacity = 16;
    while (capacity < room + room / 2) capacity *= 2;  // at most two thirds full
    slots_.resize(capacity);
    mask_ = capacity - 1;
  }

  /// True when some held position names a text equal to path.
  bool Contains(std::string_view path) const {
    const std::size_t hash = Hash(path);
    for (std::size_t at = hash & mask_;; at = (at + 1) & mask_) {
      const Slot& slot = slots_[at];
      if (slot.position == 0) return false;
      if (slot.hash == hash && items_[slot.position - 1] == path) return true;
    }
  }

  /// Holds position i of the selection (a text the set does not hold yet, or a repeat of one).
  void Insert(std::size_t i) {
    const std::size_t hash = Hash(items_[i]);
    std::size_t at = hash & mask_;
    while (slots_[at].position != 0) at = (at + 1) & mask_;
    slots_[at] = {hash, i + 1};
  }

 private:
  struct Slot {
    std::size_t hash = 0;
    std::size_t position = 0;  // 1-based; 0 marks a free slot
  };

  static std::size_t Hash(std::string_view text) { return std::hash<std::string_view>{}(text); }

  const std::vector<std::string>& items_;
  std::vector<Slot> slots_;
  std::size_t mask_ = 0;
};

}  // namespace

void ADDFILES(const List<std::string>& entries, const List<std::string>& selection) {
  std::vector<std::string>& items = selection.Items();
  items.reserve(items.size() + entries.Len());
  PathSet held(items, items.size() + entries.Len());
  for (std::size_t i = 0; i < items.size(); ++i) held.Insert(i);
  std::string unquoted;
  for (const std::string& entry : entries) {
    const std::string_view path = EntryPathView(entry, unquoted);
    if (path.empty() || held.Contains(path)) continue;
    items.emplace_back(path);
    held.Insert(items.size() - 1);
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

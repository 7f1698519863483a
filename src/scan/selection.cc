#include "scan/selection.h"

#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "scan/listing_entry.h"

namespace quillet {

void ADDFILES(const List<std::string>& entries, const List<std::string>& selection) {
  // The set views the selection's own texts: room for every entry is made first, so appending
  // never moves a text that the set already views.
  std::vector<std::string>& items = selection.Items();
  items.reserve(items.size() + entries.Len());
  std::unordered_set<std::string_view> held;
  held.reserve(items.capacity());
  for (const std::string& path : items) held.insert(path);
  for (const std::string& entry : entries) {
    std::string path = EntryPath(entry);
    if (path.empty() || held.contains(path)) continue;
    items.push_back(std::move(path));
    held.insert(items.back());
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

// Directory index of the build lists: macro directories found at once, entries rewritten in
// list order.
#include "writers/dir_index.h"

#include <functional>

#include "host/parallel.h"
#include "host/prefetch.h"
#include "host/text.h"

namespace quillet {
namespace {

std::size_t HashOf(std::string_view text) {
  return std::hash<std::string_view>{}(text);
}

}  // namespace

DirIndex::DirIndex(const List<DirMacro>& macros, const std::array<List<std::string>, kLists>& lists)
    : slots_(64, kNone) {
  // The entries lie in the macros' directories but for a few (the current directory's, whose
  // macro has no place of its own, and those outside the walk): room for the macros and a few.
  places_.reserve(macros.Len() + 8);
  while (slots_.size() < 2 * places_.capacity()) slots_.resize(2 * slots_.size(), kNone);
  place_of_macro_.reserve(macros.Len());
  for (const DirMacro& macro : macros) place_of_macro_.push_back(PlaceOf(macro.dir));
  // First, on the threads there are, each entry's directory part and the place of that text
  // among the macros' directories (kNone for a text no macro names); then, in list order, the
  // directories of each list, and places for the texts no macro names.
  std::array<std::vector<std::uint32_t>, kLists> lengths;
  std::vector<Part> parts;
  for (std::size_t l = 0; l < kLists; ++l) {
    ListIndex& index = lists_[l];
    index.entries = lists[l];
    // A list indexed twice has its entries rewritten twice, in list order: all at once.
    for (std::size_t k = 0; k < l; ++k) one_by_one_ = one_by_one_ && !lists[k].SameAs(lists[l]);
    index.dir_of.resize(index.entries.Len());
    lengths[l].resize(index.entries.Len());
    AddParts(l, index.entries.Len(), parts);
  }
  ParallelFor(parts.size(), [&](std::size_t p) {
    const Part& part = parts[p];
    FindPlaces(lists_[part.list], part.begin, part.end, lengths[part.list]);
  });
  for (std::size_t l = 0; l < kLists; ++l) TakeDirs(l, lengths[l]);
}

void DirIndex::AddParts(std::size_t list, std::size_t count, std::vector<Part>& parts) {
  const std::size_t cut = PartsFor(count, kSmallestPart);
  for (std::size_t p = 0; p < cut; ++p)
    parts.push_back({list, count * p / cut, count * (p + 1) / cut});
}

void DirIndex::FindPlaces(ListIndex& index, std::size_t begin, std::size_t end,
                          std::vector<std::uint32_t>& lengths) const {
  // A sorted list holds the files of a directory mostly side by side: an entry in the
  // directory of the one before takes its place without a lookup.
  const std::vector<std::string>& entries = index.entries.Items();
  std::string_view last_dir;
  std::uint32_t last = kNone;
  for (std::size_t i = begin; i < end; ++i) {
    PrefetchEndAhead(entries, i);  // the directory part is found from the end
    const std::string_view dir = DirPartView(entries[i]);
    if (i == begin || dir != last_dir) {
      last = Find(dir);
      last_dir = dir;
    }
    index.dir_of[i] = last;
    lengths[i] = static_cast<std::uint32_t>(dir.size());
  }
}

void DirIndex::TakeDirs(std::size_t list, const std::vector<std::uint32_t>& lengths) {
  ListIndex& index = lists_[list];
  for (std::size_t i = 0; i < index.dir_of.size(); ++i) {
    std::uint32_t found = index.dir_of[i];
    if (found == kNone) found = PlaceOf(std::string_view(index.entries[i]).substr(0, lengths[i]));
    Place& place = places_[found];
    if (place.first[list] == kNone) {
      place.first[list] = place.last[list] = static_cast<std::uint32_t>(index.dirs.size());
      index.dirs.push_back({lengths[i]});
    }
    index.dir_of[i] = place.first[list];
  }
}

bool DirIndex::Replace(std::size_t macro, std::size_t list, const std::string& replacement) {
  Place& from = places_[place_of_macro_[macro]];
  const std::uint32_t first = from.first[list];
  if (first == kNone) return false;
  if (from.key == replacement) return true;
  const std::uint32_t last = from.last[list];
  from.first[list] = from.last[list] = kNone;
  std::vector<Dir>& dirs = lists_[list].dirs;
  const std::uint32_t text = TextOf(replacement);
  // Every macro's directory and every directory of the entries has a place: a replacement
  // without one is a text no later macro names, so the moved entries need no place there.
  // Most replacements begin with a byte that begins no key: they have no place to look for.
  const std::uint32_t found =
      !replacement.empty() && !key_starts_[static_cast<unsigned char>(replacement[0])]
          ? kNone
          : Find(replacement);
  if (found != kNone) {
    Place& to = places_[found];
    if (to.first[list] == kNone) {
      to.first[list] = first;
    } else {
      dirs[to.last[list]].next = first;
    }
    to.last[list] = last;
  }
  for (std::uint32_t d = first; d != kNone; d = dirs[d].next) dirs[d].now = text;
  return true;
}

void DirIndex::Apply() {
  std::vector<Part> parts;
  for (std::size_t l = 0; l < kLists; ++l) {
    if (applied_[l]) continue;
    // A list indexed twice is rewritten twice, once after the other.
    if (!one_by_one_) {
      parts.push_back({l, 0, lists_[l].dir_of.size()});
    } else {
      AddParts(l, lists_[l].dir_of.size(), parts);
    }
    applied_[l] = true;
  }
  const auto rewrite = [this](const Part& part) {
    const ListIndex& index = lists_[part.list];
    for (std::size_t i = part.begin; i < part.end; ++i) {
      PrefetchAhead(index.entries.Items(), i);
      Rewrite(index, i);
    }
  };
  if (!one_by_one_) {
    for (const Part& part : parts) rewrite(part);
  } else {
    ParallelFor(parts.size(), [&](std::size_t p) { rewrite(parts[p]); });
  }
}

std::size_t DirIndex::Pending(const List<std::string>& entries) const {
  // On several threads every list is rewritten at once, in parts, before the first is written;
  // on one, each entry is rewritten as it is written, so that it is read once.
  if (!one_by_one_ || ParallelThreads() > 1) return kLists;
  for (std::size_t l = 0; l < kLists; ++l) {
    if (!applied_[l] && lists_[l].entries.SameAs(entries)) return l;
  }
  return kLists;
}

std::uint32_t DirIndex::PlaceOf(std::string_view key) {
  const std::size_t hash = HashOf(key);
  const std::size_t slot = SlotOf(key, hash);
  if (slots_[slot] != kNone) return slots_[slot];
  const auto place = static_cast<std::uint32_t>(places_.size());
  slots_[slot] = place;
  places_.push_back({key, hash});
  if (!key.empty()) key_starts_[static_cast<unsigned char>(key[0])] = true;
  if (2 * places_.size() > slots_.size()) Grow();
  return place;
}

std::uint32_t DirIndex::Find(std::string_view key) const {
  return slots_[SlotOf(key, HashOf(key))];
}

std::size_t DirIndex::SlotOf(std::string_view key, std::size_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    const std::uint32_t place = slots_[at];
    if (place == kNone || (places_[place].hash == hash && places_[place].key == key)) return at;
  }
}

void DirIndex::Grow() {
  slots_.assign(2 * slots_.size(), kNone);
  const std::size_t mask = slots_.size() - 1;
  for (std::uint32_t p = 0; p < places_.size(); ++p) {
    std::size_t at = places_[p].hash & mask;
    while (slots_[at] != kNone) at = (at + 1) & mask;
    slots_[at] = p;
  }
}

std::uint32_t DirIndex::TextOf(const std::string& replacement) {
  const auto last = [&] {
    return std::string_view(text_bytes_).substr(texts_.back().first, texts_.back().second);
  };
  if (texts_.empty() || last() != replacement) {
    texts_.emplace_back(static_cast<std::uint32_t>(text_bytes_.size()),
                        static_cast<std::uint32_t>(replacement.size()));
    text_bytes_ += replacement;
  }
  return static_cast<std::uint32_t>(texts_.size() - 1);
}

}  // namespace quillet

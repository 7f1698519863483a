// Listings of the tree's source files (.prg, .c) and resource scripts (.rc) as listing
// entries, and the small list operations that go with them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/host.h"
#include "host/list.h"
#include "scan/tree_walk.h"

namespace quillet {

/// The masks of the source listing and of the resource listing.
inline const std::vector<std::string> kSourceMasks = {"*.prg", "*.c"};
inline const std::vector<std::string> kResourceMasks = {"*.rc"};

/// Entries of the .prg and .c files: with `recursive`, of every walked directory, directory by
/// directory in sorted order, .prg files before .c files within one; else of the current
/// directory only, in the flat form.
List<std::string> GETSOURCEFILES(bool recursive = true);
/// GETSOURCEFILES(true) made from `walk`, a walk from the base path that read kSourceMasks:
/// the same listing, without reading the tree again.
List<std::string> SourceListingOf(std::vector<WalkedDir> walk);
/// Entries of the .rc files, in the same way as GETSOURCEFILES.
List<std::string> GETRESFILES(bool recursive = true);

/// The entries of several masks of one directory, read once: the directory part of `masks`
/// (up to its last separator) is taken whole, and only the rest is split at "|" into patterns,
/// so "src\*.prg|*.c" lists src for both and a directory whose name holds "|" stays whole.
/// Entries come pattern-major; directories only when `attributes` holds "D".
List<DirEntry> DIR_MULTI(const std::string& masks, const std::string& attributes = "");

/// The first list, extended by the elements of the others in their order (the first list
/// itself is changed; an empty call gives a new empty list).
template <class T>
List<T> ARRAYAJOIN(const std::vector<List<T>>& lists) {
  if (lists.empty()) return List<T>();
  const List<T>& first = lists.front();
  std::vector<T> rest;
  for (std::size_t k = 1; k < lists.size(); ++k) {
    rest.insert(rest.end(), lists[k].begin(), lists[k].end());
  }
  first.Items().insert(first.end(), rest.begin(), rest.end());
  return first;
}

/// The pieces of `text` between the delimiters, each trimmed; empty pieces stay, and there is
/// always at least one piece.
List<std::string> LISTASARRAY2(std::string_view text, char delimiter = ',');

}  // namespace quillet

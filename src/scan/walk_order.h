// The order of a walk's directories by their paths, found from the tree the walk read.
#pragma once

#include <cstddef>
#include <vector>

#include "scan/tree_walk.h"

namespace quillet {

/// The indices of `dirs` (a walk: the base first, each directory after the one it lies in) in
/// the byte order of their relative directories. Since every directory's text is its parent's
/// followed by its name and the separator, that order is the tree's: each directory before
/// what lies in it, and the sub-directories of one directory by their names and separator.
/// Only names of one directory are compared, never whole paths.
std::vector<std::size_t> PathOrder(const std::vector<WalkedDir>& dirs);

}  // namespace quillet

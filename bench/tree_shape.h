// The shape of a benchmark tree, printed beside its times so that a reader can see whether two
// trees are alike per file: how many directories and files it has, how many the source listing
// shows, and how long and how deep the listed paths are.
#pragma once

#include <cstddef>
#include <string>

#include "host/list.h"

namespace quillet::bench {

/// What a tree holds and what its source listing shows. Plain data: it is sent through a pipe.
struct TreeShape {
  std::size_t dirs = 0;       // directories below the tree's top
  std::size_t files = 0;      // files of every kind
  std::size_t listed = 0;     // entries of the source listing
  double path_bytes = 0;      // mean bytes of a listed file's path
  double depth = 0;           // mean directories above a listed file
  std::size_t max_depth = 0;  // most directories above a listed file
};

/// Counts the directories and files below the current directory and measures the paths of the
/// source listing `listing` (its entries as the listing gives them).
TreeShape MeasureShape(const List<std::string>& listing);

}  // namespace quillet::bench

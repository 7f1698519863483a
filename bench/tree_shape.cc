// Counting a tree with the standard file system library and measuring the listed paths.
#include "tree_shape.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "scan/listing_entry.h"

namespace quillet::bench {

// Walks the tree below the current directory for its counts, then takes the path out of each
// listing entry to sum lengths and depths. The counts come from the disk and the path figures from
// the listing, so the two need not agree.
TreeShape MeasureShape(const List<std::string>& listing) {
  TreeShape shape;
  namespace fs = std::filesystem;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(".")) {
    // Tested first because is_directory and is_regular_file follow a link and would count its
    // target.
    if (entry.is_symlink()) continue;
    shape.dirs += entry.is_directory();
    shape.files += entry.is_regular_file();
  }
  shape.listed = listing.Len();
  std::size_t bytes = 0;
  std::size_t depths = 0;
  std::string unquoted;
  for (const std::string& entry : listing) {
    const std::string_view path = EntryPathView(entry, unquoted);
    // Each separator stands for one directory: src/dir001/a.prg has depth 2.
    const auto depth = static_cast<std::size_t>(
        std::count_if(path.begin(), path.end(), [](char c) { return c == '\\' || c == '/'; }));
    bytes += path.size();
    depths += depth;
    shape.max_depth = std::max(shape.max_depth, depth);
  }
  // An empty listing keeps both means at 0 instead of dividing by zero.
  if (shape.listed > 0) {
    shape.path_bytes = static_cast<double>(bytes) / static_cast<double>(shape.listed);
    shape.depth = static_cast<double>(depths) / static_cast<double>(shape.listed);
  }
  return shape;
}

}  // namespace quillet::bench

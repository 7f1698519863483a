#include "scan/walk_order.h"

#include <algorithm>
#include <string_view>

#include "host/text.h"

namespace quillet {

std::vector<std::size_t> PathOrder(const std::vector<WalkedDir>& dirs) {
  const std::size_t count = dirs.size();
  std::vector<std::size_t> order;
  if (count == 0) return order;
  // The sub-directories of each directory side by side: those of directory d stand from
  // first[d] to first[d + 1], in walk order.
  std::vector<std::size_t> first(count + 1, 0);
  for (std::size_t i = 1; i < count; ++i) ++first[dirs[i].parent + 1];
  for (std::size_t d = 0; d < count; ++d) first[d + 1] += first[d];
  std::vector<std::size_t> subs(count - 1);
  std::vector<std::size_t> filled(first.begin(), first.end() - 1);
  for (std::size_t i = 1; i < count; ++i) subs[filled[dirs[i].parent]++] = i;
  // Each directory's own part of its text: the name and the separator.
  const auto own = [&](std::size_t i) {
    return std::string_view(dirs[i].rel).substr(dirs[dirs[i].parent].rel.size());
  };
  for (std::size_t d = 0; d < count; ++d) {
    std::sort(subs.begin() + static_cast<std::ptrdiff_t>(first[d]),
              subs.begin() + static_cast<std::ptrdiff_t>(first[d + 1]),
              [&](std::size_t a, std::size_t b) { return TextBefore(own(a), own(b)); });
  }
  // Depth first, each directory before its sub-directories, those in their order.
  order.reserve(count);
  std::vector<std::size_t> pending{0};
  while (!pending.empty()) {
    const std::size_t d = pending.back();
    pending.pop_back();
    order.push_back(d);
    for (std::size_t s = first[d + 1]; s > first[d]; --s) pending.push_back(subs[s - 1]);
  }
  return order;
}

}  // namespace quillet

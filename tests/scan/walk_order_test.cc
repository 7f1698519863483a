// The path order of a walk's directories: the same as sorting their whole texts.
#include "scan/walk_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quillet {
namespace {

TEST(PathOrderTest, OrdersTheTreeAsItsTextsSort) {
  // Walk order (breadth first), with sibling names whose order changes once the separator
  // follows them ("b" before "b.c" as names, after it as directories), letter case, and
  // bytes above 127.
  std::vector<WalkedDir> dirs;
  const auto add = [&](const std::string& name, std::size_t parent) {
    dirs.push_back({parent == SIZE_MAX ? "" : dirs[parent].rel + name + "/",
                    parent == SIZE_MAX ? 0 : parent,
                    {},
                    {}});
    return dirs.size() - 1;
  };
  add("", SIZE_MAX);
  const std::size_t b = add("b", 0);
  const std::size_t bc = add("b.c", 0);
  const std::size_t upper = add("B", 0);
  add("\xc3\xa9t\xc3\xa9", 0);
  add("b-x", 0);
  const std::size_t deep = add("z", b);
  add("y", b);
  add("a", bc);
  add("b", upper);
  add("0", deep);
  add("z", deep);

  std::vector<std::size_t> sorted(dirs.size());
  for (std::size_t i = 0; i < sorted.size(); ++i) sorted[i] = i;
  std::sort(sorted.begin(), sorted.end(),
            [&](std::size_t x, std::size_t y) { return dirs[x].rel < dirs[y].rel; });
  EXPECT_EQ(PathOrder(dirs), sorted);
  EXPECT_TRUE(PathOrder({}).empty());
}

}  // namespace
}  // namespace quillet

// The shared list: 1-based services, sharing between holders, deep clones.
#include "host/list.h"

#include <gtest/gtest.h>

#include <string>

namespace quillet {
namespace {

using Texts = std::vector<std::string>;

// Both calls keep three items. Deleting position 1 of a, b, c moves the rest down and leaves an
// empty text at the end; inserting at 1 pushes c off the end. Positions 0 and 4 lie outside 1 to 3
// and change nothing.
TEST(ListTest, DeleteAndInsertKeepTheLength) {
  struct Case {
    const char* what;
    std::size_t pos;
    Texts after;
  };
  const Case deletes[] = {
      {"first", 1, {"b", "c", ""}},
      {"last", 3, {"a", "b", ""}},
      {"zero", 0, {"a", "b", "c"}},
      {"beyond", 4, {"a", "b", "c"}},
  };
  for (const auto& c : deletes) {
    const List<std::string> list{"a", "b", "c"};
    list.DeleteAt(c.pos);
    EXPECT_EQ(list.Items(), c.after) << "delete " << c.what;
  }
  const Case inserts[] = {
      {"first", 1, {"", "a", "b"}},
      {"last", 3, {"a", "b", ""}},
      {"zero", 0, {"a", "b", "c"}},
      {"beyond", 4, {"a", "b", "c"}},
  };
  for (const auto& c : inserts) {
    const List<std::string> list{"a", "b", "c"};
    list.InsertAt(c.pos);
    EXPECT_EQ(list.Items(), c.after) << "insert " << c.what;
  }
}

TEST(ListTest, ResizeAndCopyInto) {
  const List<std::string> list{"a", "b"};
  list.Resize(4);
  EXPECT_EQ(list.Items(), (Texts{"a", "b", "", ""}));
  list.Resize(1);
  EXPECT_EQ(list.Items(), (Texts{"a"}));
  // A negative length counts as zero and empties the list.
  list.Resize(-3);
  EXPECT_TRUE(list.Empty());

  // Copying starts at position 2 of the target, so x and y land on 2 and 3. The target does not
  // grow, and z is dropped.
  const List<std::string> target{"1", "2", "3"};
  CopyInto(List<std::string>{"x", "y", "z"}, target, 2);
  EXPECT_EQ(target.Items(), (Texts{"1", "x", "y"}));
}

TEST(ListTest, HoldersShareOneListAndClonesAreIndependent) {
  const List<List<std::string>> outer{List<std::string>{"a"}, List<std::string>{"b"}};
  const List<List<std::string>> holder = outer;
  // Unlike the plain copy above, which is a second holder of the same list, the clone copies the
  // inner lists too.
  const List<List<std::string>> copy = outer.Clone();
  holder.Append(List<std::string>{"c"});
  // The index operator counts from 0, unlike the positions of DeleteAt and InsertAt.
  outer[0].Append("a2");
  EXPECT_TRUE(holder.SameAs(outer));
  EXPECT_EQ(outer.Len(), 3u);
  EXPECT_FALSE(copy.SameAs(outer));
  EXPECT_EQ(copy.Len(), 2u);
  EXPECT_FALSE(copy[0].SameAs(outer[0]));
  EXPECT_EQ(copy[0].Items(), (Texts{"a"}));
}

TEST(ListTest, ScanByTestAndForEachUseOneBasedPositions) {
  const List<std::string> list{"a.c", "b.prg", "c.prg"};
  EXPECT_EQ(ScanByTest<std::string>(
                list, [](const std::string& s, std::size_t) { return s.ends_with(".prg"); }),
            2u);
  // Positions start at 1, which leaves 0 free to mean that no item passed.
  EXPECT_EQ(ScanByTest<std::string>(list, [](const std::string&, std::size_t) { return false; }),
            0u);
  std::vector<std::size_t> seen;
  ForEach<std::string>(list, [&](std::string&, std::size_t pos) {
    seen.push_back(pos);
    list.Append("more");  // growth during the walk is not visited
  });
  EXPECT_EQ(seen, (std::vector<std::size_t>{1, 2, 3}));
}

}  // namespace
}  // namespace quillet

// The selection operations: adding the files of listing entries, and removing chosen paths.
#include "scan/selection.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

using Texts = std::vector<std::string>;

// Adding the same entry again in a later call, or twice within one call, leaves a single path.
// "src\\a.prg" and "a.prg" both stay, because the whole path is compared and not the file name
// alone.
TEST(SelectionTest, AddFilesAppendsEachNewPathOnce) {
  const List<std::string> selection;
  const List<std::string> holder = selection;  // every holder sees the change
  ADDFILES({"src\\a.prg     123  12/21/02  10:11:12"}, selection);
  ADDFILES({"src\\a.prg     123  12/21/02  10:11:12"}, selection);
  ADDFILES({"main.prg              4567  12/21/02  10:11:12", "a.prg       1  12/21/02  10:11:12",
            "b.prg       2  12/21/02  10:11:12", "a.prg       1  12/21/02  10:11:12"},
           selection);
  EXPECT_EQ(holder.Items(), (Texts{"src\\a.prg", "main.prg", "a.prg", "b.prg"}));
}

TEST(SelectionTest, OnlyAnEqualPathCountsAsAlreadySelected) {
  // The selected texts contain the new ones: "x.c" begins "x.c_old.prg" and "main.prg" begins
  // "main.prg.bak". A substring test for duplicates would wrongly drop both.
  const List<std::string> selection{"x.c_old.prg", "main.prg.bak"};
  ADDALLFILES({"x.c_old.prg       1  12/21/02  10:11:12", "x.c       1  12/21/02  10:11:12",
               "main.prg       1  12/21/02  10:11:12"},
              selection);
  EXPECT_EQ(selection.Items(), (Texts{"x.c_old.prg", "main.prg.bak", "x.c", "main.prg"}));
}

TEST(SelectionTest, ManyEntriesAndRepeatsKeepOnePathEach) {
  // Enough paths that the duplicate test must hold thousands of texts, most of them met twice.
  Texts first;
  std::vector<std::string> entries;
  Texts want;
  for (int i = 0; i < 3000; ++i) {
    // The index keeps the paths distinct while they share 37 directories; i = 40 gives
    // "d3\\f40.prg".
    const std::string path = "d" + std::to_string(i % 37) + "\\f" + std::to_string(i) + ".prg";
    // The first 500 paths are selected beforehand, so they must keep their places and the other
    // 2500 follow in entry order.
    if (i < 500) first.push_back(path);
    want.push_back(path);
    entries.push_back(path + "       1  12/21/02  10:11:12");
  }
  entries.insert(entries.end(), entries.begin(), entries.end());
  const List<std::string> selection(first);
  ADDFILES(List<std::string>(entries), selection);
  EXPECT_EQ(selection.Items(), want);
}

TEST(SelectionTest, QuotedPathsArriveWhole) {
  const List<std::string> selection;
  // The quotes hold the space inside the path. The second entry has an empty path and adds
  // nothing.
  ADDFILES({"\"My Files\\old main.prg\"      12  12/21/02  10:11:12", "\"\"      0  x"}, selection);
  EXPECT_EQ(selection.Items(), (Texts{"My Files\\old main.prg"}));
}

TEST(SelectionTest, RemoveItemsTakesOutTheFirstEqualElementPerChosenText) {
  const List<std::string> selection{"a.prg", "b.prg", "c.prg"};
  // The result is the given list itself, changed in place.
  EXPECT_TRUE(REMOVEITEMS(selection, {"a.prg", "c.prg"}).SameAs(selection));
  EXPECT_EQ(selection.Items(), (Texts{"b.prg"}));

  const List<std::string> repeated{"a.prg", "b.prg", "a.prg", "a.prg"};
  // Two requests for "a.prg" take the first two of its three elements. "A.PRG" and "b.pr" remove
  // nothing, since case and the whole text count.
  REMOVEITEMS(repeated, {"a.prg", "A.PRG", "b.pr", "a.prg", "zz"});
  EXPECT_EQ(repeated.Items(), (Texts{"b.prg", "a.prg"}));

  REMOVEITEMS(repeated, {});
  EXPECT_EQ(repeated.Items(), (Texts{"b.prg", "a.prg"}));
}

}  // namespace
}  // namespace quillet

// The wanted names of one directory read: which patterns want each, and the listing order.
#include "host/posix_dir_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quillet {
namespace {

// The listing order as it is defined: the name with ASCII letters upper-cased, compared byte by
// byte as unsigned values, a shorter name first; then the name itself.
bool DefinedBefore(const std::string& a, const std::string& b) {
  const auto upper = [](std::string text) {
    for (char& c : text) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
  };
  const std::string ua = upper(a);
  const std::string ub = upper(b);
  return ua != ub ? ua < ub : a < b;
}

TEST(WantedNamesTest, SortsInTheListingOrder) {
  // Letters and the bytes beside them ('@' '[' '`' '{'), bytes of 128 and above (which have no
  // case, though 0xe1 less its high bit is 'a'), names alike in their first eight bytes but for
  // case, and names that hold one another.
  std::vector<std::string> names = {
      "b",          "B",          "a",         "A_",        "a[",        "a`",
      "a{",         "a@",         "\xe9t\xe9", "\xc9T\xc9", "zz",        "ZZ",
      "abcdefgh",   "ABCDEFGH",   "abcdefghi", "ABCDEFGHi", "abcdefgHI", "abcdefg",
      "abcdefgh.c", "Abcdefgh.C", "~x",        "-y",        "0",         "9z",
      "Main.prg",   "main.PRG",   "MAIN.prg",  "mainx",     "za",        "ZB",
      "Ya",         "yB",         "\xe1x",     "\xc2x",     "\xfa",      "\xdb"};
  WantedNames wanted({"*"});
  for (const std::string& name : names) ASSERT_TRUE(wanted.Add(name, 0, 0, 2, false, true));
  wanted.Sort();
  std::vector<std::string> sorted;
  for (const WantedName& name : wanted.Names()) sorted.emplace_back(wanted.View(name));
  std::sort(names.begin(), names.end(), DefinedBefore);
  EXPECT_EQ(sorted, names);
}

TEST(WantedNamesTest, KeepsTheNamesSomePatternWantsWithTheirPatterns) {
  std::vector<std::string> patterns;
  for (int p = 0; p < 70; ++p) patterns.push_back("*." + std::to_string(p));
  patterns.push_back("*.prg");
  WantedNames wanted(patterns);
  EXPECT_TRUE(wanted.Add("a.prg", 0, 0, 2, false, true));
  EXPECT_FALSE(wanted.Add("notes.txt", 0, 0, 2, false, true));
  EXPECT_TRUE(wanted.Add("src", 0, 0, 2, true, false));      // a directory the walk wants
  EXPECT_FALSE(wanted.Add("b.prg", 0, 0, 2, false, false));  // a kind no file pattern may want
  EXPECT_TRUE(wanted.Add("c.65", 0, 0, 2, false, true));
  ASSERT_EQ(wanted.Names().size(), 3u);
  const WantedName& prg = wanted.Names()[0];
  const WantedName& dir = wanted.Names()[1];
  const WantedName& high = wanted.Names()[2];
  EXPECT_EQ(prg.files, 1u);
  EXPECT_TRUE(wanted.Wants(prg, 70));
  EXPECT_FALSE(wanted.Wants(prg, 65));
  EXPECT_EQ(dir.files, 0u);
  EXPECT_FALSE(wanted.Wants(dir, 70));
  EXPECT_TRUE(wanted.Wants(high, 65));
  EXPECT_FALSE(wanted.Wants(high, 70));
  EXPECT_EQ(std::string(wanted.Text(high)), "c.65");
}

}  // namespace
}  // namespace quillet

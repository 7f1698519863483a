// Text services: comparisons, order, edits, formats and the path split.
#include "host/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "host/parallel.h"

namespace quillet {
namespace {

// PrefixEquals(left, right) asks whether left begins with right, so the order of the arguments
// matters: "abc" against "ab" holds, "ab" against "abc" does not. An empty right side matches
// every left side here, even an empty one. Case and trailing blanks count. ExactEquals asks for
// the same length too.
TEST(TextTest, PrefixEquality) {
  struct Case {
    const char* left;
    const char* right;
    bool equal;
  };
  const Case cases[] = {
      {"abc", "", true},
      {"", "", true},
      {"", "a", false},
      {"abc", "ab", true},
      {"ab", "abc", false},
      {"DA", "D", true},
      {"RD", "D", false},
      {"..", ".", true},
      {".svn", ".", true},
      {"abc ", "abc", true},
      {"abc", "abc ", false},
      {"Abc", "abc", false},
      {"main.prg.bak", "main.prg", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PrefixEquals(c.left, c.right), c.equal) << c.left << " / " << c.right;
  }
  EXPECT_TRUE(ExactEquals("a b", "a b"));
  EXPECT_FALSE(ExactEquals("abc", "ab"));
  EXPECT_FALSE(ExactEquals("a", "A"));
}

// The order is strict: a text is not before itself, which sorting with it depends on. In a signed
// char \xe9 would be -23 and come before "z" (122); compared as an unsigned byte it is 233 and
// comes after.
TEST(TextTest, TextOrderComparesUnsignedBytesAndPrefixesFirst) {
  EXPECT_TRUE(TextBefore("Zeta.prg", "alpha.prg"));
  EXPECT_TRUE(TextBefore("ab", "abc"));
  EXPECT_FALSE(TextBefore("abc", "ab"));
  EXPECT_FALSE(TextBefore("ab", "ab"));
  EXPECT_TRUE(TextBefore("z", "\xe9"));  // bytes above 127 sort after ASCII
  // The two separators lie far apart in this order: "/" (47) comes before the digits, "\" (92)
  // after the capitals and before the small letters. Paths written with one or the other can
  // therefore sort differently among the same names.
  const char* ascending[] = {" ", "$", ".", "/", "0", ":", "A", "\\", "_", "a"};
  for (std::size_t i = 1; i < std::size(ascending); ++i) {
    EXPECT_TRUE(TextBefore(ascending[i - 1], ascending[i])) << ascending[i - 1] << ascending[i];
  }
}

TEST(TextTest, SortIsInPlaceOnTheSharedList) {
  const List<std::string> files{"b.prg", "B.prg", "a.prg", "A.PRG"};
  // A copy of a List shares its items, so sorting through files also reorders what holder shows,
  // although both are const. A caller that needs the old order must take its own copy of the items
  // first.
  const List<std::string> holder = files;
  EXPECT_TRUE(Sort(files).SameAs(files));
  EXPECT_EQ(holder.Items(), (std::vector<std::string>{"A.PRG", "B.prg", "a.prg", "b.prg"}));
  const List<std::string> dirs{"\\src\\", "\\src\\sub\\", "\\src\\Alpha\\"};
  Sort(dirs);
  EXPECT_EQ(dirs.Items(), (std::vector<std::string>{"\\src\\", "\\src\\Alpha\\", "\\src\\sub\\"}));
}

// Texts that agree in their first 16, 32 or 48 bytes or end within them, bytes above 127,
// repeats and texts that end where another goes on: the order is the byte order of the whole
// texts.
TEST(TextTest, SortOrdersTextsThatShareLongBeginnings) {
  std::vector<std::string> texts;
  // Ten stems with eight names each make 80 texts. The first three stems are 16, 15 and 14 bytes
  // long, so they end on and just before the 16-byte border. The empty stem with the empty name
  // gives an empty text, and "a.prg" twice gives equal ones.
  const std::string stems[] = {"part00/sub00935/",
                               "part00/sub00935",
                               "part00/sub0093",
                               "part00/sub00935/\xe9",
                               "part00/sub00935/deep/deeper/",
                               "part00/sub00935/deep/deeper/abc",  // 32 bytes
                               "part00/sub00935/deep/deeper/abc/deepest/0123456789/",
                               "part00/\xe9",
                               "\xe9",
                               ""};
  const std::string names[] = {"b.prg", "a.prg", "a.prg", "A.prg", "\xe9.prg", "a", "", "a/b"};
  std::uint32_t seed = 12345;  // a fixed shuffle, so that the cycles of the order are long
  for (const std::string& stem : stems) {
    for (const std::string& name : names) texts.push_back(stem + name);
  }
  // Each text from the last down to the second changes places with one at or before it, and the
  // modulus i + 1 keeps the index in range. The shift drops the low bits of seed, which repeat
  // after short cycles in a generator of this kind.
  for (std::size_t i = texts.size() - 1; i > 0; --i) {
    seed = seed * 1103515245u + 12345u;
    std::swap(texts[i], texts[(seed >> 8) % (i + 1)]);
  }
  // std::string also compares its chars as unsigned bytes, so std::sort gives an independent
  // reference for the order wanted.
  std::vector<std::string> expected = texts;
  std::sort(expected.begin(), expected.end());
  const List<std::string> list(texts);
  Sort(list);
  EXPECT_EQ(list.Items(), expected);
}

// A long list is sorted in parts on several threads and the parts merged: the same byte order
// whatever the number of threads, for texts that share long beginnings and repeat.
TEST(TextTest, SortOfALongListIsTheSameOnAnyNumberOfThreads) {
  std::vector<std::string> texts;
  std::uint32_t seed = 777;
  for (int i = 0; i < 40000; ++i) {
    seed = seed * 1103515245u + 12345u;
    // For r = 12345 the text is "part00/sub00935/deep4/f2345.prg". As 5000 is even, the ending
    // follows from the number: f2345 is always ".prg" and f2346 always ".PRG".
    const unsigned r = seed >> 8;
    // Directories of one long beginning, names that differ late or not at all.
    texts.push_back("part0" + std::to_string(r % 3) + "/sub00935/deep" + std::to_string(r % 7) +
                    "/f" + std::to_string(r % 5000) + (r % 2 != 0 ? ".prg" : ".PRG"));
  }
  std::vector<std::string> expected = texts;
  std::sort(expected.begin(), expected.end());
  // The thread count must be set before Sort runs. The 40000 texts cannot be cut into three equal
  // parts, so the round with 3 threads also covers uneven shares.
  for (const unsigned threads : {1u, 3u, 4u}) {
    const ParallelThreadsOverride override(threads);
    const List<std::string> list(texts);
    Sort(list);
    EXPECT_EQ(list.Items(), expected) << threads << " threads";
  }
}

// Lists that are a few sorted runs one after the other are merged, lists of more runs sorted:
// either way the order is the byte order.
TEST(TextTest, SortOrdersListsMadeOfSortedRuns) {
  // A new run begins where a text is less than the one before it; equal neighbours stay in one
  // run. The first long list splits as b | a c | b d | c e | d f | e g | f h | g, which is 8 runs,
  // and "i", "h" at the end of the next make it 9.
  const std::vector<std::vector<std::string>> cases = {
      {"a.prg", "b.prg", "b.prg", "c.prg"},                         // sorted already
      {"m\\main.prg", "a.prg", "b\\x.prg", "z.prg"},                // one moved to the front
      {"a.prg", "c.prg", "z.prg", "b.c", "c.c", "\xe9.c", "a.rc"},  // others added at the end
      {"b", "a", "c", "b", "d", "c", "e", "d", "f", "e", "g", "f", "h", "g"},            // 8 runs
      {"b", "a", "c", "b", "d", "c", "e", "d", "f", "e", "g", "f", "h", "g", "i", "h"},  // 9 runs
      {"b", "b", "a", "a"},  // repeats across runs
  };
  for (const std::vector<std::string>& texts : cases) {
    std::vector<std::string> expected = texts;
    std::sort(expected.begin(), expected.end());
    const List<std::string> list(texts);
    Sort(list);
    EXPECT_EQ(list.Items(), expected) << texts.front() << " ... " << texts.back();
  }
}

// The result is a position counted from 1, and 0 means not found. The scan stops at the first
// element that begins with the value, so "main.prg" finds "main.prg.bak" at 2 and not the exact
// name at 3. An empty value matches the first element, if there is one.
TEST(TextTest, ScanByValueFindsTheFirstElementBeginningWithTheValue) {
  const List<std::string> list{"util.prg", "main.prg.bak", "main.prg"};
  EXPECT_EQ(ScanByValue(list, "main.prg"), 2u);
  EXPECT_EQ(ScanByValue(list, ""), 1u);
  EXPECT_EQ(ScanByValue(list, "main.prg.bak2"), 0u);
  EXPECT_EQ(ScanByValue(List<std::string>{}, ""), 0u);
}

// The text sought comes first, the text searched second. Positions count from 1: in
// "gnu-linux-linux" the matches start at 5 and 11. An empty search text gives 0, unlike in
// ScanByValue, where it matches.
TEST(TextTest, FindFirstAndLast) {
  EXPECT_EQ(FindFirst("linux", "Linux"), 0u);
  EXPECT_EQ(FindFirst("linux", "gnu-linux-linux"), 5u);
  EXPECT_EQ(FindLast("linux", "gnu-linux-linux"), 11u);
  EXPECT_EQ(FindFirst("", "abc"), 0u);
  EXPECT_EQ(FindLast("", "abc"), 0u);
  EXPECT_EQ(FindFirst("abcd", "abc"), 0u);
  EXPECT_EQ(FindLast("\\", "a\\b\\c"), 4u);
}

TEST(TextTest, LeftPartAndPartFrom) {
  EXPECT_EQ(LeftPart("abc", 2), "ab");
  EXPECT_EQ(LeftPart("abc", 9), "abc");
  EXPECT_EQ(LeftPart("abc", 0), "");
  EXPECT_EQ(LeftPart("abc", -1), "");
  struct Case {
    long start;
    std::optional<long> count;
    const char* part;
  };
  // Start counts from 1, and 0 is taken as 1. A negative start counts from the end: -2 in six
  // characters is position 5, and -9 falls back to the first character without shortening the
  // count. No count means up to the end, whereas a count of 0 or less gives nothing.
  const Case cases[] = {
      {2, std::nullopt, "bcdef"},
      {0, std::nullopt, "abcdef"},
      {1, 2, "ab"},
      {-2, std::nullopt, "ef"},
      {-9, 2, "ab"},
      {6, std::nullopt, "f"},
      {7, std::nullopt, ""},
      {3, 99, "cdef"},
      {3, 0, ""},
      {3, -1, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(PartFrom("abcdef", c.start, c.count), c.part) << c.start;
  EXPECT_EQ(PartFrom(".prg", 2), "prg");
}

TEST(TextTest, ReplaceAllLeftToRightWithoutOverlaps) {
  struct Case {
    const char* text;
    const char* search;
    const char* replacement;
    const char* result;
  };
  // Replaced text is not searched again, otherwise "a" to "aa" would never end. In "aaa" the first
  // two characters are used up, so the third stays. An empty search text leaves the text as it is.
  const Case cases[] = {
      {"aaaa", "aa", "b", "bb"},
      {"aaa", "aa", "b", "ba"},
      {"a.prg b.prg", ".prg", ".obj", "a.obj b.obj"},
      {"A.PRG", ".prg", ".obj", "A.PRG"},
      {"abc", "", "x", "abc"},
      {"ab", "abc", "x", "ab"},
      {"aXbX", "X", "", "ab"},
      {"aa", "a", "aa", "aaaa"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReplaceAll(c.text, c.search, c.replacement), c.result) << c.text << " " << c.search;
  }
  // Without a third argument the matches are removed.
  EXPECT_EQ(ReplaceAll("x;y;", ";"), "xy");
}

// At the end, trimming stops at the first character that is not a blank: "abc \t" keeps even the
// blank before its tab. A text of white characters alone is used up from the start and gives an
// empty text.
TEST(TextTest, TrimRemovesWhiteAtTheStartButOnlyBlanksAtTheEnd) {
  EXPECT_EQ(Trim("  \t\r\n abc  "), "abc");
  EXPECT_EQ(Trim("abc \t"), "abc \t");
  EXPECT_EQ(Trim("abc\r\n  "), "abc\r\n");
  EXPECT_EQ(Trim("a b"), "a b");
  EXPECT_EQ(Trim(" \t "), "");
  EXPECT_EQ(Trim(""), "");
}

// Only ASCII letters change or count as capitals; bytes above 127 pass through unchanged, whatever
// letter a code page gives them.
TEST(TextTest, CaseServices) {
  EXPECT_EQ(Lower("ABC.Prg-\xc9"), "abc.prg-\xc9");
  EXPECT_EQ(Upper("abc.Prg-\xe9"), "ABC.PRG-\xe9");
  EXPECT_TRUE(StartsUpper("PRG"));
  EXPECT_TRUE(StartsUpper("Prg"));
  EXPECT_FALSE(StartsUpper("pRG"));
  EXPECT_FALSE(StartsUpper(""));
  EXPECT_FALSE(StartsUpper("\xc9"));
}

TEST(TextTest, FixedWidthFormats) {
  EXPECT_EQ(Pad("abc", 5), "abc  ");
  EXPECT_EQ(Pad("abcdefghijklmnopqrstuvwxy", 18), "abcdefghijklmnopqr");
  EXPECT_EQ(Pad("", 0), "");
  EXPECT_EQ(Blanks(3), "   ");
  struct Case {
    long long n;
    const char* number8;
    const char* two_digit;
  };
  // A number too wide for its field becomes asterisks, since a cut number would read as a
  // different one; Pad, in contrast, cuts its text. The limits are 99999999 for eight places and
  // 99 for two.
  const Case cases[] = {
      {0, "       0", "00"},         {7, "       7", "07"},        {12, "      12", "12"},
      {99, "      99", "99"},        {100, "     100", "**"},      {123, "     123", "**"},
      {10000000, "10000000", "**"},  {99999999, "99999999", "**"}, {123456789, "********", "**"},
      {LLONG_MAX, "********", "**"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NumberText8(c.n), c.number8) << c.n;
    EXPECT_EQ(TwoDigit(c.n), c.two_digit) << c.n;
  }
}

TEST(TextTest, IsEmptyAndDateText) {
  EXPECT_TRUE(IsEmpty(""));
  EXPECT_TRUE(IsEmpty(" \t\r\n"));
  EXPECT_FALSE(IsEmpty(" x "));
  // The date is given as day, month, year but shown as month/day/year with two digits each, so {1,
  // 2, 1999} is the first of February.
  EXPECT_EQ(DateText({21, 12, 2002}), "12/21/02");
  EXPECT_EQ(DateText({1, 2, 1999}), "02/01/99");
  EXPECT_EQ(DateText({31, 1, 2000}), "01/31/00");
}

TEST(TextTest, EscapedTextShowsControlCharactersAsHex) {
  // The length 3 keeps the zero byte, where a plain literal would end. Backslashes are not
  // doubled, so the shown text cannot be turned back for certain: a real "\x00" typed as four
  // characters looks the same as an escaped zero byte.
  const std::pair<std::string, std::string> cases[] = {
      {"plain c:\\fwh \xc3\xa4", "plain c:\\fwh \xc3\xa4"},
      {std::string("a\0b", 3), "a\\x00b"},
      {"\x1b[2Jx\ty\r\n\x7f", "\\x1B[2Jx\\x09y\\x0D\\x0A\\x7F"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(EscapedControls(text), shown);
}

TEST(TextTest, SplitPathOnEverySeparator) {
  struct Case {
    const char* path;
    PathParts parts;
  };
  // The parts are dir, name, ext and drive. Dir, name and ext joined give the path again; drive
  // only repeats the start of dir. The extension begins at the last point after the last
  // separator, so "my.lib\x" has none, and a point that begins the name belongs to the name, as in
  // ".svn". In "C:a.prg" the colon ends the directory.
  const Case cases[] = {
      {"src\\a.prg", {"src\\", "a", ".prg", ""}},
      {"$(SRC02)\\a.prg", {"$(SRC02)\\", "a", ".prg", ""}},
      {"sub/a.c", {"sub/", "a", ".c", ""}},
      {"a.prg", {"", "a", ".prg", ""}},
      {"main", {"", "main", "", ""}},
      {"C:\\x\\a.prg", {"C:\\x\\", "a", ".prg", "C:"}},
      {"C:a.prg", {"C:", "a", ".prg", "C:"}},
      {"a.b.prg", {"", "a.b", ".prg", ""}},
      {".prg", {"", ".prg", "", ""}},
      {"a.", {"", "a", ".", ""}},
      {"src\\.svn", {"src\\", ".svn", "", ""}},
      {"my.lib\\x", {"my.lib\\", "x", "", ""}},
      {"a/b\\c", {"a/b\\", "c", "", ""}},
      {"obj\\", {"obj\\", "", "", ""}},
      {"", {"", "", "", ""}},
  };
  for (const auto& c : cases) {
    const PathParts parts = SplitPath(c.path);
    EXPECT_EQ(parts.dir, c.parts.dir) << c.path;
    EXPECT_EQ(parts.name, c.parts.name) << c.path;
    EXPECT_EQ(parts.ext, c.parts.ext) << c.path;
    EXPECT_EQ(parts.drive, c.parts.drive) << c.path;
  }
}

}  // namespace
}  // namespace quillet

// Source and resource listings on a Windows host: which files, in which order, in which form.
#include "scan/listings.h"

#include <gtest/gtest.h>

#include "host/parallel.h"
#include "left_out_recorder.h"
#include "scan/dir_macros.h"
#include "scan/listing_entry.h"
#include "scan/safe_name.h"
#include "scan/tree_walk.h"
#include "support/memory_host.h"

namespace quillet {
namespace {

using Texts = std::vector<std::string>;

// Runs the listings against an in-memory host that is the current host for the length of one test,
// so nothing depends on the real disk.
class ListingsTest : public ::testing::Test {
 protected:
  ListingsTest() : scoped_(host_) { host_.SetCurDir("work\\proj"); }

  MemoryHost host_;
  // Declared after host_ so that it is destroyed first, while the host it was given still exists.
  ScopedHost scoped_;
};

TEST_F(ListingsTest, ExampleTreeRecursiveAndFlat) {
  host_.AddFile("main.prg", 4567);
  host_.AddFile("util.prg", 10);
  host_.AddDir("obj");
  host_.AddFile("src\\b.c", 0);  // the host lists b.c first: .prg files still come first
  host_.AddFile("src\\a.prg", 123);
  // In the recursive form the size is right-aligned in eight columns directly behind the path:
  // four blanks and 4567, six blanks and 10. The top directory's files come before those of src.
  EXPECT_EQ(
      GETSOURCEFILES().Items(),
      (Texts{"main.prg    4567  12/21/02  10:11:12", "util.prg      10  12/21/02  10:11:12",
             "src\\a.prg     123  12/21/02  10:11:12", "src\\b.c       0  12/21/02  10:11:12"}));
  // The flat form covers the current directory only and pads the name to 18 columns before the
  // eight of the size, so the sizes line up.
  EXPECT_EQ(GETSOURCEFILES(false).Items(),
            (Texts{"main.prg              4567  12/21/02  10:11:12",
                   "util.prg                10  12/21/02  10:11:12"}));
}

TEST_F(ListingsTest, DirectoriesComeInTextOrderOfTheirPaths) {
  // Written order: src, src\sub, srca, Zeta, src2. "2" sorts below "\", upper case below lower.
  host_.AddFile("src\\s.prg");
  host_.AddFile("src\\sub\\u.prg");
  host_.AddFile("srca\\v.prg");
  host_.AddFile("Zeta\\z.prg");
  host_.AddFile("src2\\t.prg");
  EXPECT_EQ(GETSOURCEFILES().Items(), (Texts{"Zeta\\z.prg       0  12/21/02  10:11:12",
                                             "src2\\t.prg       0  12/21/02  10:11:12",
                                             "src\\s.prg       0  12/21/02  10:11:12",
                                             "src\\sub\\u.prg       0  12/21/02  10:11:12",
                                             "srca\\v.prg       0  12/21/02  10:11:12"}));
}

TEST_F(ListingsTest, OnlyVisibleFilesMatchingTheMasksAreListed) {
  host_.AddFile("main.PRG");
  host_.AddFile("Y.C");
  // The attribute letters H and S each keep a file out of the listing, even though its name
  // matches a mask.
  host_.AddFile("hidden.prg", 0, {21, 12, 2002}, "10:11:12", "AH");
  host_.AddFile("system.prg", 0, {21, 12, 2002}, "10:11:12", "S");
  // Listed although its long name does not end in .prg: the short name X~1.PRG matches the mask,
  // as on Windows.
  host_.AddFile("x.prgx", 0, {21, 12, 2002}, "10:11:12", "A", "X~1.PRG");
  host_.AddFile("bad\x01name.prg");
  host_.AddFile("line\nbreak.c");
  for (const char* other : {"a.ch", "a.cpp", "a.prg.bak", "notes.c.txt", "app.rc"}) {
    host_.AddFile(other);
  }
  // A directory is not listed as a source, even when its name matches a mask.
  host_.AddDir("dir.prg");
  // Y.C was added before x.prgx but comes last, because matches of the .prg mask precede those of
  // the .c mask.
  EXPECT_EQ(GETSOURCEFILES().Items(),
            (Texts{"main.PRG       0  12/21/02  10:11:12", "x.prgx       0  12/21/02  10:11:12",
                   "Y.C       0  12/21/02  10:11:12"}));
}

TEST_F(ListingsTest, FlatFormKeepsLongNamesWhole) {
  host_.AddFile("averyveryverylongname.prg", 123);
  host_.AddFile("sub\\deep.prg");
  // The name has 25 characters, more than the 18 columns, so it is kept uncut and the eight
  // columns of the size follow at once.
  EXPECT_EQ(GETSOURCEFILES(false).Items(),
            (Texts{"averyveryverylongname.prg     123  12/21/02  10:11:12"}));
}

TEST_F(ListingsTest, ResourceListing) {
  host_.AddFile("app.rc", 77, {3, 1, 2024}, "08:09:10");
  host_.AddFile("main.prg");
  host_.AddFile("res\\icons.rc", 5);
  // The date is written month first with a two-digit year: day 3, month 1, 2024 becomes 01/03/24.
  EXPECT_EQ(GETRESFILES().Items(), (Texts{"app.rc      77  01/03/24  08:09:10",
                                          "res\\icons.rc       5  12/21/02  10:11:12"}));
  EXPECT_EQ(GETRESFILES(false).Items(), (Texts{"app.rc                  77  01/03/24  08:09:10"}));
}

TEST_F(ListingsTest, EveryCallReadsTheTreeAnew) {
  host_.AddFile("a.prg");
  EXPECT_EQ(GETSOURCEFILES().Len(), 1u);
  // Added between two calls: a listing kept from the first call would still have one entry.
  host_.AddFile("sub\\b.prg");
  EXPECT_EQ(GETSOURCEFILES().Len(), 2u);
}

TEST_F(ListingsTest, SizesOfEightDigitsAndMoreKeepABlankBeforeThem) {
  host_.AddFile("seven.prg", 9'999'999);
  host_.AddFile("eight.prg", 10'000'000);
  host_.AddFile("nine.prg", 123'456'789);
  const Texts entries = GETSOURCEFILES().Items();
  // Seven digits leave one blank in the eight columns. Eight digits would fill them, so a blank is
  // put in before the number and the entry grows wider.
  EXPECT_EQ(entries, (Texts{"seven.prg 9999999  12/21/02  10:11:12",
                            "eight.prg 10000000  12/21/02  10:11:12",
                            "nine.prg 123456789  12/21/02  10:11:12"}));
  // EntryPath ends an unquoted path at the first blank; without one, eight.prg10000000 would be
  // read as the path.
  for (const std::string& entry : entries)
    EXPECT_EQ(EntryPath(entry), entry.substr(0, entry.find(' ')));
}

TEST(SafeNameTest, OnlyPlainWordsPass) {
  // Characters such as - ~ @ are accepted inside a name but not at its start: a~1.prg passes,
  // ~a.prg does not. Bytes from 128 up pass, whether or not they form valid UTF-8.
  for (const char* name : {"main.prg", "a-b.prg", "a~1.prg", "me@home.c", "x=1.c", "_t.prg",
                           ".x.prg", "Äpfel.prg", "\xff.c", "a..b.prg",
                           // Every byte from 128 up: "À" is C3 80.
                           "\xC3\x80gua.prg", "\x80.c"}) {
    EXPECT_TRUE(IsSafeName(name)) << name;
  }
  // These would change meaning on a command line or in a makefile: a blank splits the name, a
  // leading - reads as an option, a leading @ as a response file, and $ or # is special to make.
  for (const char* name : {"",          "old main.prg", "$(shell touch x).prg",
                           "a#b.prg",   "-o.prg",       "~a.prg",
                           "@resp.c",   "a,b.prg",      "a+b.prg",
                           "a;b.c",     "a&b.c",        "a|b.c",
                           "a<b.c",     "a>b.c",        "a'b.c",
                           "a\"b.c",    "a(b).c",       "a*.c",
                           "a?.c",      "a[1].c",       "50%.c",
                           "a!.c",      "c:a.c",        "a\\b.c",
                           "a`b`.c",    "tab\tname.c",  "del\x7f.c",
                           "nl\nname.c"}) {
    EXPECT_FALSE(IsSafeName(name)) << name;
  }
}

TEST_F(ListingsTest, UnsafeNamesAreLeftOutAndReportedOncePerListing) {
  host_.AddFile("main.prg");
  host_.AddFile("old main.prg");
  host_.AddFile("bad\x01name.prg");
  host_.AddFile("-o.c");
  host_.AddFile("notes (old).txt");  // matches no mask: not a source, so nothing to report
  // A directory with such a name is left out as a whole and reported once, with its closing
  // backslash; a.prg inside it gets no report of its own.
  host_.AddFile("My Files\\a.prg");
  host_.AddFile("src\\$(x).prg");
  host_.AddFile("src\\ok.c");
  host_.AddFile("src\\a,b.rc");
  LeftOutRecorder recorder;
  EXPECT_EQ(GETSOURCEFILES().Items(), (Texts{"main.prg       0  12/21/02  10:11:12",
                                             "src\\ok.c       0  12/21/02  10:11:12"}));
  EXPECT_EQ(GETSOURCEFILES(false).Items(),
            (Texts{"main.prg                 0  12/21/02  10:11:12"}));
  // Nothing in the current directory that matches the resource mask is left out, so this call
  // sends no report at all, and just two reports are expected below.
  EXPECT_TRUE(GETRESFILES(false).Empty());
  EXPECT_EQ(recorder.reports, (std::vector<Texts>{{"old main.prg", "bad\x01name.prg", "-o.c",
                                                   "My Files\\", "src\\$(x).prg"},
                                                  {"old main.prg", "bad\x01name.prg", "-o.c"}}));
  recorder.reports.clear();
  EXPECT_TRUE(GETRESFILES().Empty());
  // The masks decide what is reported: src\a,b.rc appears only now, and the .prg and .c names no
  // longer do.
  EXPECT_EQ(recorder.reports, (std::vector<Texts>{{"My Files\\", "src\\a,b.rc"}}));
  recorder.reports.clear();
  EXPECT_EQ(GETDIRS(BasePath()).Items(), (Texts{"\\work\\proj\\src\\"}));
  // One macro is for the current directory and one for src; My Files gets none.
  EXPECT_EQ(GETSOURCEDIRMACROS().Len(), 2u);
  EXPECT_TRUE(recorder.reports.empty()) << "only the listings report";
}

// A long listing is made in parts on several threads and the parts joined: the same entries,
// and the same names left out in the same order, whatever the number of threads.
TEST_F(ListingsTest, ALongListingIsTheSameOnAnyNumberOfThreads) {
  std::size_t listed = 0;
  std::size_t left_out = 0;
  for (int i = 0; i < 17000; ++i) {
    const std::string dir = "d" + std::to_string(i % 13) + "\\s" + std::to_string(i % 37) + "\\";
    const char* const kinds[] = {".prg", ".c", ".C", ".PRG"};
    // Names that are left out only in the last directories (d9 comes last): the parts before
    // them leave no gap.
    const bool unsafe = i % 97 == 0 && i % 13 == 9;
    // The blank in the name is what gets it left out. For example, i = 776 is 8 * 97 and leaves 9
    // when divided by 13, so it becomes d9\s36\bad name776.prg. Using i as the size makes a
    // mixed-up entry visible.
    host_.AddFile(dir + (unsafe ? "bad name" : "f") + std::to_string(i) + kinds[i % 4], i);
    listed += unsafe ? 0 : 1;
    left_out += unsafe ? 1 : 0;
  }
  std::vector<Texts> listings;
  std::vector<std::vector<Texts>> reports;
  for (const unsigned threads : {1u, 3u, 4u}) {
    const ParallelThreadsOverride override(threads);
    // A new recorder for each pass keeps the reports of one thread count apart from the next.
    LeftOutRecorder recorder;
    listings.push_back(GETSOURCEFILES().Items());
    reports.push_back(recorder.reports);
  }
  // The one-thread result is checked against the counts first, because the other runs are only
  // compared with it.
  ASSERT_EQ(listings[0].size(), listed);
  // The names left out by the separate parts must arrive joined in a single report.
  ASSERT_EQ(reports[0].size(), 1u);
  EXPECT_EQ(reports[0][0].size(), left_out);
  for (std::size_t t = 1; t < listings.size(); ++t) {
    EXPECT_EQ(listings[t], listings[0]) << t;
    EXPECT_EQ(reports[t], reports[0]) << t;
  }
}

TEST(ListingEntryTest, EntryPathReadsBackWhatFormatEntryWrote) {
  const DirEntry file{"x", 42, {21, 12, 2002}, false, "10:11:12", "A", ""};
  // Blanks, quotes and bars in a path must survive the round trip in both forms, although a blank
  // also separates the path from the size.
  for (const std::string path :
       {"main.prg", "src\\a.prg", "old main.prg", "My Files\\a b.prg", " lead.prg",
        "say \"hi\".prg", "\"q.prg", "q\".prg", "a|b\\c.prg"}) {
    EXPECT_EQ(EntryPath(FormatEntry(path, file, false)), path) << path;
    EXPECT_EQ(EntryPath(FormatEntry(path, file, true)), path) << path;
  }
}

TEST(ListingEntryTest, EntryPathOfOtherTexts) {
  // Texts that FormatEntry did not write: with no closing quote the path ends at the first blank
  // and keeps its opening quote, while a closed empty pair gives an empty path.
  const std::pair<const char*, const char*> cases[] = {
      {"src\\a.prg     123  12/21/02  10:11:12", "src\\a.prg"},
      {"main.prg", "main.prg"},
      {"", ""},
      {"\"unclosed name.prg", "\"unclosed"},
      {"\"\"     1  12/21/02  10:11:12", ""},
  };
  for (const auto& [entry, path] : cases) EXPECT_EQ(EntryPath(entry), path) << entry;
}

TEST_F(ListingsTest, DirMultiReadsOneDirectoryForEveryPattern) {
  host_.AddFile("src\\b.c");
  host_.AddFile("src\\a.prg");
  host_.AddDir("src\\d.prg");
  auto names = [](const List<DirEntry>& entries) {
    Texts out;
    for (const DirEntry& e : entries) out.push_back(e.name);
    return out;
  };
  // The directory of the first pattern holds for the later ones, so *.c is also looked up in src,
  // and the blank before the bar is dropped. Results are grouped by pattern, which puts a.prg
  // before b.c.
  EXPECT_EQ(names(DIR_MULTI("src\\*.prg |*.c")), (Texts{"a.prg", "b.c"}));
  // With D, directories are returned as well; d.prg falls into the group of the first pattern.
  EXPECT_EQ(names(DIR_MULTI("src\\*.prg|*.c", "D")), (Texts{"a.prg", "d.prg", "b.c"}));
  EXPECT_EQ(names(DIR_MULTI("*.prg")), Texts{});
  EXPECT_EQ(names(DIR_MULTI("\\work\\proj\\src\\*.c")), (Texts{"b.c"}));
}

TEST(ListOperationsTest, ListAsArray2SplitsAndTrims) {
  // Each separator splits, even next to another: the five blanks before 123 give four empty
  // pieces, making 123 the sixth. An empty text gives one empty piece, not an empty list.
  const std::pair<std::pair<const char*, char>, Texts> cases[] = {
      {{"a, b,,c", ','}, {"a", "b", "", "c"}},
      {{"", ','}, {""}},
      {{"one", ','}, {"one"}},
      {{"*.prg |*.c", '|'}, {"*.prg", "*.c"}},
      {{"src\\a.prg     123  12/21/02", ' '},
       {"src\\a.prg", "", "", "", "", "123", "", "12/21/02"}},
      {{"a,", ','}, {"a", ""}},
  };
  for (const auto& [input, pieces] : cases) {
    EXPECT_EQ(LISTASARRAY2(input.first, input.second).Items(), pieces) << input.first;
  }
  EXPECT_EQ(LISTASARRAY2("x,y").Items(), (Texts{"x", "y"}));
}

TEST(ListOperationsTest, ArrayAJoinExtendsTheFirstList) {
  const List<int> first{1, 2};
  const List<int> joined = ARRAYAJOIN<int>({first, List<int>{3}, List<int>{}, List<int>{4, 5}});
  // The result is the first list itself, not a copy, so first grows too. Its const does not
  // prevent this, as it covers the handle and not the shared elements.
  EXPECT_TRUE(joined.SameAs(first));
  EXPECT_EQ(first.Items(), (std::vector<int>{1, 2, 3, 4, 5}));
  // Joining a list to itself must add just the five elements it had at the start, giving ten, and
  // must not chase its own growing end.
  EXPECT_EQ(ARRAYAJOIN<int>({first, first}).Len(), 10u);
  EXPECT_TRUE(ARRAYAJOIN<int>({}).Empty());
}

}  // namespace
}  // namespace quillet

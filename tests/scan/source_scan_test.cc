// The one read of the tree behind Next on the compiler options page: the macros and the
// listing it gives are those of SETSOURCEMACROS and GETSOURCEFILES run one after the other,
// and the tree is walked once for both.
#include "scan/source_scan.h"

#include <gtest/gtest.h>

#include "scan/dir_macros.h"
#include "scan/listings.h"
#include "scan_printers.h"
#include "support/counting_host.h"
#include "support/memory_host.h"

namespace quillet {
namespace {

using Texts = std::vector<std::string>;

// A tree with sources at three depths, a read-only directory, a hidden file and no object
// directory yet (the macros' Next makes it).
void MakeTree(MemoryHost& host) {
  host.SetCurDir("work\\proj");
  host.AddFile("main.prg", 4567);
  host.AddFile("x.c", 3);
  host.AddFile("src\\b.c");
  host.AddFile("src\\a.prg", 123);
  host.AddFile("src\\deep\\d.prg");
  host.AddFile("lib\\l.prg");
  host.AddFile("lib\\h.prg", 0, {21, 12, 2002}, "10:11:12", "AH");
  host.AddDir("doc", "RD");
  host.AddFile("doc\\r.prg");
}

struct OneReadCase {
  const char* name;
  bool recurse;
  std::string obj;
  int walks;
  int listings;
};

class SourceScanTest : public ::testing::TestWithParam<OneReadCase> {};

TEST_P(SourceScanTest, OneReadGivesWhatTwoReadsGive) {
  const OneReadCase& c = GetParam();
  MemoryHost two_reads_tree;
  MakeTree(two_reads_tree);
  TQuillet two_reads;
  two_reads.lRecurse = c.recurse;
  two_reads.cObj = c.obj;
  List<std::string> expected;
  {
    const ScopedHost scoped(two_reads_tree);
    SETSOURCEMACROS(two_reads);
    expected = GETSOURCEFILES(c.recurse);
  }

  MemoryHost tree;
  MakeTree(tree);
  CountingHost counting(tree);
  const ScopedHost scoped(counting);
  TQuillet project;
  project.lRecurse = c.recurse;
  project.cObj = c.obj;
  EXPECT_EQ(SetSourceMacrosAndList(project).Items(), expected.Items());
  EXPECT_EQ(project.aMacros.Items(), two_reads.aMacros.Items());
  EXPECT_EQ(project.cObj, two_reads.cObj);
  EXPECT_EQ(counting.walks, c.walks);
  EXPECT_EQ(counting.listings, c.listings);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SourceScanTest,
    ::testing::Values(
        // The listing of every directory comes from the macros' walk.
        OneReadCase{"Recursive", true, "obj", 1, 0},
        OneReadCase{"RecursiveNestedObject", true, "out\\obj", 1, 0},
        // The flat listing reads the current directory alone, beside the macros' walk.
        OneReadCase{"Flat", false, "obj", 1, 1}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace quillet

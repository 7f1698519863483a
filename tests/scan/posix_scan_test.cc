// The walk, the macros and the listings on the real file system through the POSIX host, with a
// fixture tree made in a temporary directory for each test.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <set>

#include "host/forwarding_host.h"
#include "host/posix_tree_read.h"
#include "left_out_recorder.h"
#include "scan/dir_macros.h"
#include "scan/listing_entry.h"
#include "scan/listings.h"
#include "scan/selection.h"
#include "scan/source_scan.h"
#include "scan/tree_walk.h"
#include "scan_printers.h"
#include "support/deep_dirs.h"
#include "support/temp_dir.h"

namespace quillet {
namespace {

using Texts = std::vector<std::string>;

// A file of the fixture tree with the example time.
void AddFile(const TempDir& dir, const std::string& rel, std::size_t size = 0) {
  const std::string path = dir.WriteFile(rel, std::string(size, 'x'));
  ASSERT_TRUE(SetExampleTime(path)) << path;
}

// Makes a directory read-only for the test, and writable again afterwards so it can be removed.
class ReadOnlyDir {
 public:
  explicit ReadOnlyDir(std::string path) : path_(std::move(path)) { chmod(path_.c_str(), 0555); }
  ~ReadOnlyDir() { chmod(path_.c_str(), 0755); }

 private:
  std::string path_;
};

class PosixScanTest : public ::testing::Test {
 protected:
  // main.prg, util.prg, obj, src (a.prg, b.c, sub/s.prg), src2, a read-only ro (r.prg), and what
  // must not be listed.
  PosixScanTest() {
    AddFile(tree_, "main.prg", 4567);
    AddFile(tree_, "util.prg", 3);
    AddFile(tree_, "a.cpp");
    AddFile(tree_, ".x.prg");
    AddFile(tree_, "bad\nname.prg");
    tree_.MakeDirs("obj");
    AddFile(tree_, "src/b.c", 1);
    AddFile(tree_, "src/a.prg", 123);
    AddFile(tree_, "src/sub/s.prg");
    AddFile(tree_, "src2/t.prg");
    AddFile(tree_, ".hidden/h.prg");
    AddFile(tree_, "ro/r.prg");
    AddFile(tree_, "a|b/p.prg");
    AddFile(tree_, "My Files/old main.prg");
    read_only_.emplace(tree_.path() + "/ro");
  }

  TempDir tree_;
  ScopedCwd cwd_{tree_.path()};
  std::optional<ReadOnlyDir> read_only_;
};

TEST_F(PosixScanTest, SourceListingInSortedDirectoryOrder) {
  // "/" sorts below digits and letters: src/, src/sub/, src2/.
  LeftOutRecorder recorder;
  EXPECT_EQ(
      GETSOURCEFILES().Items(),
      (Texts{"main.prg    4567  12/21/02  10:11:12", "util.prg       3  12/21/02  10:11:12",
             "ro/r.prg       0  12/21/02  10:11:12", "src/a.prg     123  12/21/02  10:11:12",
             "src/b.c       1  12/21/02  10:11:12", "src/sub/s.prg       0  12/21/02  10:11:12",
             "src2/t.prg       0  12/21/02  10:11:12"}));
  ASSERT_EQ(recorder.reports.size(), 1u);
  EXPECT_EQ(std::set<std::string>(recorder.reports[0].begin(), recorder.reports[0].end()),
            (std::set<std::string>{"bad\nname.prg", "a|b/", "My Files/"}));
  EXPECT_EQ(GETSOURCEFILES(false).Items(),
            (Texts{"main.prg              4567  12/21/02  10:11:12",
                   "util.prg                 3  12/21/02  10:11:12"}));
}

TEST_F(PosixScanTest, MacrosFollowTheWalkAndTheObjectDirectoryIsFound) {
  TQuillet project;
  SETSOURCEMACROS(project);
  EXPECT_EQ(project.cObj, "obj/");
  EXPECT_EQ(project.aMacros.Items(), (std::vector<DirMacro>{{"SRC01", "", false},
                                                            {"OBJ", "obj/", false},
                                                            {"SRC03", "ro/", false},
                                                            {"SRC04", "src/", false},
                                                            {"SRC05", "src2/", false},
                                                            {"SRC06", "src/sub/", false}}));
}

TEST_F(PosixScanTest, OneReadForMacrosAndListingGivesWhatTwoReadsGive) {
  for (const bool recurse : {true, false}) {
    TQuillet two_reads;
    two_reads.lRecurse = recurse;
    SETSOURCEMACROS(two_reads);
    const Texts expected = GETSOURCEFILES(recurse).Items();
    TQuillet one_read;
    one_read.lRecurse = recurse;
    EXPECT_EQ(SetSourceMacrosAndList(one_read).Items(), expected) << recurse;
    EXPECT_EQ(one_read.aMacros.Items(), two_reads.aMacros.Items()) << recurse;
  }
}

TEST_F(PosixScanTest, NestedObjectDirectoryIsMadeAndTheCurrentDirectoryKept) {
  TQuillet project;
  project.cObj = Pad("out/obj", 43);
  SETSOURCEMACROS(project);
  EXPECT_EQ(project.cObj, "out/obj/");
  struct stat st {};
  EXPECT_EQ(stat((tree_.path() + "/out/obj").c_str(), &st), 0);
  EXPECT_EQ("/" + CurrentHost().CurDir(), tree_.path());
  ASSERT_EQ(project.aMacros.Len(), 8u);
  EXPECT_EQ(project.aMacros.At(3), (DirMacro{"SRC03", "out/", false}));
  // Breadth first: out/obj comes before src/sub, the last directory of the second level.
  EXPECT_EQ(project.aMacros.At(7), (DirMacro{"OBJ", "out/obj/", false}));
  EXPECT_EQ(project.aMacros.At(8), (DirMacro{"SRC08", "src/sub/", false}));
}

TEST_F(PosixScanTest, DirMultiKeepsADirectoryHoldingABar) {
  AddFile(tree_, "a|b/q.c");
  Texts names;
  for (const DirEntry& entry : DIR_MULTI("a|b/*.prg|*.c")) names.push_back(entry.name);
  EXPECT_EQ(names, (Texts{"p.prg", "q.c"}));
}

TEST_F(PosixScanTest, LargeFilesKeepABlankBetweenPathAndSize) {
  const std::string big = tree_.path() + "/big.prg";
  AddFile(tree_, "big.prg");
  ASSERT_EQ(truncate(big.c_str(), 10'000'000), 0);
  ASSERT_TRUE(SetExampleTime(big)) << big;
  const Texts flat = GETSOURCEFILES(false).Items();
  ASSERT_FALSE(flat.empty());
  EXPECT_EQ(flat.front(), "big.prg            10000000  12/21/02  10:11:12");
  EXPECT_EQ(EntryPath(GETSOURCEFILES().At(1)), "big.prg");
}

// A host whose walks read on a given number of threads, or (0) directory by directory through
// the whole paths, as a host without a tree reader of its own reads them.
class ThreadedHost : public ForwardingHost {
 public:
  ThreadedHost(Host& inner, unsigned threads) : ForwardingHost(inner), threads_(threads) {}
  std::unique_ptr<TreeReader> ReadTree(
      const std::string& base, const std::string& dir_pattern,
      const std::vector<std::string>& file_patterns) const override {
    if (threads_ == 0) return Host::ReadTree(base, dir_pattern, file_patterns);
    return std::make_unique<PosixTreeReader>(base, dir_pattern, file_patterns, threads_);
  }

 private:
  unsigned threads_;
};

// A walk read on several threads is the walk of one read at a time: its directories, their
// order, parents and files, with links back into the tree left out as they are met.
TEST(PosixWalkTest, AWalkOnThreadsIsTheWalkOfOneThread) {
  TempDir tree;
  for (int d = 0; d < 30; ++d) {
    const std::string dir = "p" + std::to_string(d % 4) + "/d" + std::to_string(d) + "/";
    AddFile(tree, dir + "a" + std::to_string(d) + ".prg", static_cast<std::size_t>(d));
    AddFile(tree, dir + "s/b.c");
  }
  ASSERT_EQ(symlink("../..", (tree.path() + "/p1/d1/up").c_str()), 0);
  ASSERT_EQ(symlink("../p2", (tree.path() + "/p3/two").c_str()), 0);
  ScopedCwd cwd(tree.path());
  const auto walk = [&](unsigned threads) {
    ThreadedHost host(CurrentHost(), threads);
    const ScopedHost scoped(host);
    return WalkTree(BasePath(), kSourceMasks);
  };
  const std::vector<WalkedDir> one = walk(0);
  const std::vector<WalkedDir> four = walk(4);
  ASSERT_EQ(four.size(), one.size());
  EXPECT_GT(one.size(), 60u);
  for (std::size_t i = 0; i < one.size(); ++i) {
    EXPECT_EQ(four[i].rel, one[i].rel);
    EXPECT_EQ(four[i].parent, one[i].parent);
    ASSERT_EQ(four[i].files.size(), one[i].files.size()) << one[i].rel;
    for (std::size_t f = 0; f < one[i].files.size(); ++f) {
      EXPECT_EQ(four[i].files[f].name, one[i].files[f].name);
      EXPECT_EQ(four[i].files[f].size, one[i].files[f].size);
    }
  }
}

// No length of path limits the walk: a tree 60 levels deep with names of 200 characters, a file
// on every fifth level, is listed whole with its long relative paths.
TEST(PosixLongPathTest, EveryFileOfATreeDeeperThanPathMaxIsListed) {
  TempDir tree;
  const DeepDirs deep(tree.path(), 60, 200);
  Texts expected;
  for (int level = 5; level <= 60; level += 5) {
    const std::string name = "f" + std::to_string(level) + ".prg";
    ASSERT_TRUE(deep.AddFile(level, name));
    expected.push_back(deep.Rel(level) + name);
  }
  ScopedCwd cwd(tree.path());
  const List<std::string> selection;
  ADDALLFILES(GETSOURCEFILES(), selection);
  EXPECT_EQ(selection.Items(), expected);
  const List<DirMacro> macros = GETSOURCEDIRMACROS();
  ASSERT_EQ(macros.Len(), 61u);
  EXPECT_EQ(macros.At(61).dir, deep.Rel(60));
}

// Nor does the length of the directory the wizard starts in: the walk, the listing and the
// object directory work from a current directory longer than PATH_MAX, which stays current.
TEST(PosixLongPathTest, AStartDirectoryLongerThanPathMaxIsWalked) {
  TempDir tree;
  const DeepDirs deep(tree.path(), 30, 200);
  ASSERT_TRUE(deep.AddFile(29, "main.prg"));
  ASSERT_TRUE(deep.AddFile(30, "u.prg"));
  const std::string last = deep.Rel(30).substr(deep.Rel(29).size());  // "d30_xxx.../"
  ScopedCwd back(tree.path());
  ASSERT_TRUE(EnterDir(deep.Rel(29)));
  const std::string start = CurrentHost().CurDir();
  ASSERT_GT(start.size(), 5800u);

  EXPECT_EQ(GETSOURCEFILES().Items(), (Texts{"main.prg       1  12/21/02  10:11:12",
                                             last + "u.prg       1  12/21/02  10:11:12"}));
  TQuillet project;
  SETSOURCEMACROS(project);
  EXPECT_EQ(CurrentHost().CurDir(), start);
  EXPECT_EQ(project.aMacros.Items(),
            (std::vector<DirMacro>{
                {"SRC01", "", false}, {"SRC02", last, false}, {"OBJ", "obj/", false}}));
}

}  // namespace
}  // namespace quillet

// The POSIX tree reader: reads ahead on several threads give what one thread gives for each
// directory read alone; the walk asks for one directory at a time; a file that two
// patterns want is listed whole for both; names whose kind the file system does not tell are
// still read.
#include "host/posix_tree_read.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "host/posix_host.h"
#include "posix_dirent_kinds_seam.h"
#include "support/temp_dir.h"

namespace quillet {
namespace {

auto Fields(const DirEntry& e) {
  return std::tie(e.name, e.size, e.date.day, e.date.month, e.date.year, e.time, e.attributes,
                  e.id);
}

void ExpectSameEntries(const std::vector<DirEntry>& got, const std::vector<DirEntry>& want,
                       const std::string& rel) {
  ASSERT_EQ(got.size(), want.size()) << rel;
  for (std::size_t i = 0; i < got.size(); ++i)
    EXPECT_TRUE(Fields(got[i]) == Fields(want[i])) << rel;
}

TEST(PosixTreeReaderTest, ReadsAheadOnThreadsReadAsOneThreadReadsEachDirectory) {
  TempDir tree;
  std::vector<std::string> rels{""};
  for (int d = 0; d < 60; ++d) {
    const std::string rel = "d" + std::to_string(d) + "/";
    rels.push_back(rel);
    for (int f = 0; f < d % 7; ++f) {
      tree.WriteFile(rel + "f" + std::to_string(f) + (f % 2 ? ".c" : ".PRG"), std::string(f, 'x'));
    }
    tree.WriteFile(rel + "notes.txt", "n");
    tree.MakeDirs(rel + "sub" + std::to_string(d % 3));
  }
  // A link back to the start, a name that is gone and a file asked for as a directory.
  ASSERT_EQ(symlink("..", (tree.path() + "/d1/back").c_str()), 0);
  rels.push_back("d1/back/");
  rels.push_back("gone/");
  rels.push_back("d0/notes.txt/");

  PosixTreeReader alone(tree.path() + "/", "*", {"*.prg", "*.c"}, 1);
  std::vector<WalkRead> reads;
  for (int round = 0; round < 3; ++round) {
    // Named ahead, then taken in order: the first round while the threads still read, the
    // second after they are done, the third with every other one taken before it is named.
    PosixTreeReader together(tree.path() + "/", "*", {"*.prg", "*.c"}, 4);
    reads.clear();
    for (std::size_t i = 0; i < rels.size(); ++i) {
      if (round < 2 || i % 2 == 0) together.ReadAhead(rels[i]);
    }
    if (round == 1) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    for (const std::string& rel : rels) reads.push_back(together.Read(rel));
    ASSERT_EQ(reads.size(), rels.size());
    for (std::size_t i = 0; i < rels.size(); ++i) {
      const WalkRead want = alone.Read(rels[i]);
      EXPECT_EQ(reads[i].attributes, want.attributes) << rels[i];
      EXPECT_EQ(reads[i].id, want.id) << rels[i];
      ExpectSameEntries(reads[i].dirs, want.dirs, rels[i]);
      ExpectSameEntries(reads[i].files, want.files, rels[i]);
    }
  }
  EXPECT_EQ(reads[1].dirs.size(), 1u);   // d0: sub0
  EXPECT_EQ(reads[7].files.size(), 6u);  // d6: six sources
  // The link back is known by the start directory's identity, which d1's read tells.
  const WalkRead start = alone.Read("");
  const WalkRead d1 = alone.Read("d1/");
  const auto back = std::find_if(d1.dirs.begin(), d1.dirs.end(),
                                 [](const DirEntry& sub) { return sub.name == "back"; });
  ASSERT_NE(back, d1.dirs.end());
  EXPECT_EQ(back->id, start.id);
  // A sub-directory's identity from its parent's listing is the one the system gives it.
  ASSERT_EQ(reads[1].dirs.size(), 1u);
  EXPECT_EQ(reads[1].dirs[0].id, ReadIdentity(tree.path() + "/d0/sub0"));
  EXPECT_TRUE(reads[rels.size() - 2].id.empty());
}

// A walk asks for one directory at a time, on one thread or more (the others read ahead), so
// that its progress is told after each.
TEST(PosixTreeReaderTest, TheWalkAsksForOneDirectoryAtATime) {
  TempDir tree;
  EXPECT_EQ(PosixTreeReader(tree.path(), "*", {"*.prg"}, 1).BatchSize(), 1u);
  EXPECT_EQ(PosixTreeReader(tree.path(), "*", {"*.prg"}, 4).BatchSize(), 1u);
}

std::vector<std::string> Names(const std::vector<DirEntry>& entries) {
  std::vector<std::string> names;
  for (const DirEntry& entry : entries) names.push_back(entry.name);
  return names;
}

// Pattern-major: a file that both patterns want comes in both lists, with its whole entry.
TEST(PosixTreeReaderTest, AFileTwoPatternsWantKeepsItsNameInBothLists) {
  TempDir tree;
  tree.WriteFile("a.prg", "12345");
  tree.WriteFile("b.prg", "");
  tree.WriteFile("abc.c", "");
  const std::vector<std::string> both{"a.prg", "b.prg", "a.prg", "abc.c"};
  PosixTreeReader reader(tree.path(), "*", {"*.prg", "a*"}, 1);
  const WalkRead read = reader.Read("");
  EXPECT_EQ(Names(read.files), both);
  ASSERT_EQ(read.files.size(), 4u);
  EXPECT_TRUE(Fields(read.files[0]) == Fields(read.files[2]));
  const std::vector<DirEntry> listed =
      PosixHost().ListDirectory(tree.path(), {"*.prg", "a*"}, false);
  EXPECT_EQ(Names(listed), both);
  ASSERT_EQ(listed.size(), 4u);
  EXPECT_TRUE(Fields(listed[0]) == Fields(listed[2]));
}

// A file system that tells no kinds: every name is looked up, and the reads give the same
// directories and files as where kinds are told.
TEST(PosixTreeReaderTest, NamesOfUnknownKindAreStillRead) {
  TempDir tree;
  tree.WriteFile("main.prg", "x");
  tree.WriteFile("lib/tools.prg", "yy");
  tree.WriteFile("notes.txt", "");
  tree.MakeDirs("src.d");
  ASSERT_EQ(symlink("main.prg", (tree.path() + "/link.prg").c_str()), 0);
  const std::vector<std::string> patterns{"*.prg"};
  PosixHost host;
  const WalkRead told = PosixTreeReader(tree.path(), "*", patterns, 1).Read("");
  const std::vector<DirEntry> told_listing = host.ListDirectory(tree.path(), {"*"}, true);
  HiddenKinds hidden;
  const WalkRead read = PosixTreeReader(tree.path(), "*", patterns, 1).Read("");
  const std::vector<DirEntry> listing = host.ListDirectory(tree.path(), {"*"}, true);
  EXPECT_GT(HiddenKinds::NamesHidden(), 0) << "the reads no longer go through getdents64";
  EXPECT_EQ(Names(read.dirs), (std::vector<std::string>{"lib", "src.d"}));
  EXPECT_EQ(Names(read.dirs), Names(told.dirs));
  ExpectSameEntries(read.files, told.files, "");
  EXPECT_EQ(Names(read.files), (std::vector<std::string>{"link.prg", "main.prg"}));
  ExpectSameEntries(listing, told_listing, "");
}

// Takes every permission from a directory for the lifetime of this object.
class Unreadable {
 public:
  explicit Unreadable(std::string path) : path_(std::move(path)) { chmod(path_.c_str(), 0); }
  ~Unreadable() { chmod(path_.c_str(), 0755); }
  Unreadable(const Unreadable&) = delete;
  Unreadable& operator=(const Unreadable&) = delete;

 private:
  std::string path_;
};

// A directory the user may not read gives no entries, but is still a directory the walk knows:
// its name in its parent's read, its attributes and identity in its own.
TEST(PosixTreeReaderTest, AnUnreadableDirectoryGivesNoEntriesButIsKnown) {
  ASSERT_NE(geteuid(), 0u) << "permissions do not bind the superuser: run through ctest";
  TempDir tree;
  tree.WriteFile("locked/a.prg", "x");
  tree.MakeDirs("locked/sub");
  tree.WriteFile("open/b.prg", "y");
  PosixTreeReader reader(tree.path(), "*", {"*.prg"}, 1);
  const std::string open_id = reader.Read("open/").id;
  const Unreadable locked(tree.path() + "/locked");
  EXPECT_EQ(Names(reader.Read("").dirs), (std::vector<std::string>{"locked", "open"}));
  const WalkRead read = reader.Read("locked/");
  EXPECT_TRUE(read.dirs.empty());
  EXPECT_TRUE(read.files.empty());
  EXPECT_EQ(read.attributes, "RD");
  EXPECT_FALSE(read.id.empty());
  EXPECT_NE(read.id, open_id);
  EXPECT_TRUE(PosixHost().ListDirectory(tree.path() + "/locked", {"*"}, true).empty());
  EXPECT_EQ(Names(reader.Read("open/").files), std::vector<std::string>{"b.prg"});
}

// Deep down the reader reads a sub-directory through its parent, held open until its last
// sub-directory is opened: every one is read, the last included, on one thread or more.
TEST(PosixTreeReaderTest, EverySubDirectoryOfADeepDirectoryIsReadThroughItsParent) {
  TempDir tree;
  const std::string deep = std::string(120, 'a') + "/" + std::string(120, 'b') + "/";
  std::vector<std::string> subs;
  std::vector<std::string> rels;
  for (int n = 1; n <= 9; ++n) {
    subs.push_back("s" + std::to_string(n));
    rels.push_back(deep + subs.back() + "/");
    tree.WriteFile(rels.back() + subs.back() + ".prg", "x");
  }
  for (const unsigned threads : {1u, 4u}) {
    PosixTreeReader reader(tree.path(), "*", {"*.prg"}, threads);
    ASSERT_EQ(Names(reader.Read(deep).dirs), subs) << threads;
    for (const std::string& rel : rels) reader.ReadAhead(rel);
    std::vector<WalkRead> reads;
    for (const std::string& rel : rels) reads.push_back(reader.Read(rel));
    ASSERT_EQ(reads.size(), subs.size());
    for (std::size_t i = 0; i < subs.size(); ++i) {
      EXPECT_EQ(reads[i].unread, "") << subs[i] << ", " << threads;
      EXPECT_EQ(Names(reads[i].files), std::vector<std::string>{subs[i] + ".prg"}) << subs[i];
    }
  }
}

// What the patterns want as what it is: a directory only for the directory pattern, a regular
// file only for a file pattern. A link to a directory or to a FIFO named like a source is
// neither, whether the file system tells the kinds or the names are looked up.
TEST(PosixTreeReaderTest, OnlyDirectoriesAndRegularFilesThePatternsWantAreRead) {
  TempDir tree;
  tree.WriteFile("main.prg", "m");
  tree.WriteFile("src/a.prg", "a");
  tree.WriteFile("docs/b.prg", "b");
  ASSERT_EQ(symlink("docs", (tree.path() + "/old.prg").c_str()), 0);
  ASSERT_EQ(mkfifo((tree.path() + "/pipe").c_str(), 0600), 0);
  ASSERT_EQ(symlink("pipe", (tree.path() + "/piped.prg").c_str()), 0);
  for (const bool hidden : {false, true}) {
    std::optional<HiddenKinds> kinds;
    if (hidden) kinds.emplace();
    const WalkRead read = PosixTreeReader(tree.path(), "s*", {"*.prg"}, 1).Read("");
    EXPECT_EQ(Names(read.dirs), std::vector<std::string>{"src"}) << hidden;
    EXPECT_EQ(Names(read.files), std::vector<std::string>{"main.prg"}) << hidden;
  }
}

}  // namespace
}  // namespace quillet

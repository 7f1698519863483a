// The POSIX tree reader gives for a batch read on several threads what one thread gives for
// each directory read alone.
#include "host/posix_tree_read.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <tuple>
#include <vector>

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

TEST(PosixTreeReaderTest, ABatchOnThreadsReadsAsOneThreadReadsEachDirectory) {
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
  PosixTreeReader together(tree.path() + "/", "*", {"*.prg", "*.c"}, 4);
  std::vector<const std::string*> batch;
  for (const std::string& rel : rels) batch.push_back(&rel);
  std::vector<WalkRead> reads;
  for (int round = 0; round < 3; ++round) {
    together.ReadAll(batch, reads);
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
  EXPECT_FALSE(reads[rels.size() - 3].id.empty());
  EXPECT_TRUE(reads[rels.size() - 2].id.empty());
}

}  // namespace
}  // namespace quillet

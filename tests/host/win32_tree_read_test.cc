// The Win32 tree reader gives for a batch read on several threads what one thread gives for each
// directory read alone, and the identities its listings give are those a handle on each
// directory tells.
#include "host/win32_tree_read.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "host/win32_host.h"
#include "support/temp_dir.h"

namespace quillet {
namespace {

auto Fields(const DirEntry& e) {
  return std::tie(e.name, e.size, e.date.day, e.date.month, e.date.year, e.time, e.attributes, e.id,
                  e.reserved);
}

void ExpectSameEntries(const std::vector<DirEntry>& got, const std::vector<DirEntry>& want,
                       const std::string& rel) {
  ASSERT_EQ(got.size(), want.size()) << rel;
  for (std::size_t i = 0; i < got.size(); ++i)
    EXPECT_TRUE(Fields(got[i]) == Fields(want[i])) << rel << got[i].name;
}

TEST(Win32TreeReaderTest, ABatchOnThreadsReadsAsOneThreadReadsEachDirectory) {
  TempDir tree;
  std::vector<std::string> rels{""};
  for (int d = 0; d < 60; ++d) {
    const std::string rel = "d" + std::to_string(d) + "\\";
    rels.push_back(rel);
    for (int f = 0; f < d % 7; ++f) {
      tree.WriteFile(rel + "f" + std::to_string(f) + (f % 2 ? ".c" : ".PRG"), std::string(f, 'x'));
    }
    tree.WriteFile(rel + "notes.txt", "n");
    tree.MakeDirs(rel + "sub" + std::to_string(d % 3));
  }
  // A name that is gone and a file asked for as a directory.
  rels.push_back("gone\\");
  rels.push_back("d0\\notes.txt\\");

  const std::string base = tree.path() + "\\";
  std::vector<const std::string*> batch;
  for (const std::string& rel : rels) batch.push_back(&rel);
  std::vector<WalkRead> reads;
  Win32TreeReader together(base, "*", {"*.prg", "*.c"}, 4);
  together.Read("");
  together.ReadAll(std::vector<const std::string*>(batch.begin() + 1, batch.end()), reads);
  // Each read alone, by a reader that has read no parent: a handle on it tells its facts.
  for (std::size_t i = 1; i < rels.size(); ++i) {
    Win32TreeReader alone(base, "*", {"*.prg", "*.c"}, 1);
    const WalkRead want = alone.Read(rels[i]);
    const WalkRead& got = reads[i - 1];
    EXPECT_EQ(got.attributes, want.attributes) << rels[i];
    EXPECT_EQ(got.id, want.id) << rels[i];
    ExpectSameEntries(got.dirs, want.dirs, rels[i]);
    ExpectSameEntries(got.files, want.files, rels[i]);
  }
  EXPECT_EQ(reads[0].dirs.size(), 1u);   // d0: sub0
  EXPECT_EQ(reads[6].files.size(), 6u);  // d6: six sources
  EXPECT_EQ(reads[6].id, Win32Host().DirIdentity(tree.path() + "\\d6"));
  EXPECT_FALSE(reads[6].id.empty());
  EXPECT_TRUE(reads[rels.size() - 3].attributes.empty());
  EXPECT_TRUE(reads[rels.size() - 2].id.empty());
}

}  // namespace
}  // namespace quillet

// File-list sections: empty forms, ten entries to a line, the closing text.
#include "writers/file_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "written_file.h"

namespace quillet {
namespace {

using Texts = std::vector<std::string>;

// " eFROM ... eTO", the entries of a numbered list as a section writes them.
std::string Entries(int from, int to) {
  // Every entry brings its own leading blank, so Entries(1, 2) is " e1 e2" and joins directly to
  // "PRGFILES =".
  std::string text;
  for (int i = from; i <= to; ++i) text += " e" + std::to_string(i);
  return text;
}

Texts Numbered(int count) {
  Texts entries;
  for (int i = 1; i <= count; ++i) entries.push_back("e" + std::to_string(i));
  return entries;
}

using FileListsTest = WriterTest;

TEST_F(FileListsTest, EmptyForms) {
  // The closing macro is written even for an empty list. The blank at the end is part of the test:
  // OBJFILES and OBJCFILES have one, PRGFILES and CFILES do not.
  EXPECT_EQ(
      Section([&] {
        for (const FileListSection* section :
             {&kObjFilesSection, &kPrgFilesSection, &kObjCFilesSection, &kCFilesSection}) {
          WriteFileList(project_, *section);
        }
      }),
      (Texts{"OBJFILES = $(OB) ", "PRGFILES = $(PS)", "OBJCFILES = $(OB) ", "CFILES = $(CF)"}));
}

TEST_F(FileListsTest, EntriesAreTrimmedAndClosed) {
  // Blanks around an entry are dropped, so b.obj is set off by single ones.
  project_.aObjs.Assign({"$(OBJ)\\a.obj", " $(OBJ)\\b.obj  ", "$(OBJ)\\c.obj"});
  project_.aCs.Assign({"x.c"});
  EXPECT_EQ(Section([&] {
              WriteFileList(project_, kObjFilesSection);
              WriteFileList(project_, kCFilesSection);
            }),
            (Texts{"OBJFILES = $(OBJ)\\a.obj $(OBJ)\\b.obj $(OBJ)\\c.obj $(OB) ",
                   "CFILES = x.c $(CF) "}));
}

struct WrapCase {
  int count;
  Texts lines;
};

class FileListWrapTest : public WriterTest, public testing::WithParamInterface<WrapCase> {};

TEST_P(FileListWrapTest, TenEntriesToALine) {
  project_.aPrgs.Assign(Numbered(GetParam().count));
  EXPECT_EQ(Section([&] { WriteFileList(project_, kPrgFilesSection); }), GetParam().lines);
}

// A line breaks only when another entry follows: 10 entries and the closing text share one line,
// while an eleventh moves to a new one and the line before it ends in " //". So 20 entries make
// two full lines, and 21 add a third with e21 alone.
INSTANTIATE_TEST_SUITE_P(
    Counts, FileListWrapTest,
    testing::Values(
        WrapCase{1, {"PRGFILES = e1 $(PS) "}},
        WrapCase{10, {"PRGFILES =" + Entries(1, 10) + " $(PS) "}},
        WrapCase{11, {"PRGFILES =" + Entries(1, 10) + " //", " e11 $(PS) "}},
        WrapCase{20, {"PRGFILES =" + Entries(1, 10) + " //", Entries(11, 20) + " $(PS) "}},
        WrapCase{21,
                 {"PRGFILES =" + Entries(1, 10) + " //", Entries(11, 20) + " //", " e21 $(PS) "}}));

}  // namespace
}  // namespace quillet

// Texts cut into glyphs, clipped, wrapped and stripped of their & marks.
#include "toolkit/term/cell_text.h"

#include <gtest/gtest.h>

#include <clocale>

namespace quillet {
namespace {

// GoogleTest builds a new fixture for each test, so the locale and the UTF-8 setting are put back
// even after a test that switched them off.
class CellText : public ::testing::Test {
 protected:
  CellText() {
    std::setlocale(LC_CTYPE, "C.UTF-8");
    SetUtf8Terminal(true);
  }
};

TEST_F(CellText, Utf8IsDrawnAsItIsAndOtherBytesEscaped) {
  const struct {
    std::string text;
    std::string shown;
    int cells;
  } cases[] = {
      {"Op\xC3\xA7\xC3\xB5"
       "es",
       "Op\xC3\xA7\xC3\xB5"
       "es",
       6},
      {"Sele\xC3\xA7\xC3\xA3o", "Sele\xC3\xA7\xC3\xA3o", 7},
      {"\xE2\x80\xA1", "\xE2\x80\xA1", 1},
      {"caf\xE7.prg", "caf\\xE7.prg", 11},
      {"a\tb", "a\\x09b", 6},
      // DEL and the other control bytes, and the C1 controls of UTF-8, are shown escaped.
      {"a\x7F", "a\\x7F", 5},
      {"\x1F~ ", "\\x1F~ ", 6},
      {"\x01", "\\x01", 4},
      {"\xC2\x85", "\\xC2\\x85", 8},
  };
  // A limit of 100 cells exceeds every case, so clipping here only escapes. An escaped byte takes
  // four cells: "caf", "\xE7" and ".prg" make 3 + 4 + 4 = 11.
  for (const auto& c : cases) {
    EXPECT_EQ(ClipToCells(c.text, 100), c.shown) << c.text;
    EXPECT_EQ(CellWidth(c.text), c.cells) << c.text;
  }
  // Clipping never splits a glyph.
  EXPECT_EQ(ClipToCells("caf\xE7", 5), "caf");
  // The limit counts cells, not bytes: the three cells kept here are four bytes long.
  EXPECT_EQ(ClipToCells("Op\xC3\xA7\xC3\xB5"
                        "es",
                        3),
            "Op\xC3\xA7");
}

TEST_F(CellText, WithoutUtf8OnlyAsciiIsDrawnAsItIs) {
  SetUtf8Terminal(false);
  EXPECT_EQ(ClipToCells("Op\xC3\xA7", 100), "Op\\xC3\\xA7");
}

TEST_F(CellText, CaptionsLoseTheirMarksAndKeepTheMnemonicColumn) {
  EXPECT_EQ(CaptionOf("S&elect All").text, "Select All");
  // Cells count from 0 in the text without its mark, so the "e" after "S" is at 1.
  EXPECT_EQ(CaptionOf("S&elect All").mnemonic_cell, 1);
  EXPECT_EQ(CaptionOf("A && B").text, "A & B");
  // A doubled & stands for a literal one and marks no mnemonic, hence -1.
  EXPECT_EQ(CaptionOf("A && B").mnemonic_cell, -1);
}

TEST_F(CellText, WrappingBreaksAtBlanksAndLineBreaks) {
  // "The easyest" would take 11 cells, one too many, so "The" stands alone.
  EXPECT_EQ(WrapToCells("The easyest way to create", 10),
            (std::vector<std::string>{"The", "easyest", "way to", "create"}));
  EXPECT_EQ(WrapToCells("one\ntwo three", 20), (std::vector<std::string>{"one", "two three"}));
  // A word wider than the line is cut and its rest dropped, not carried to another line.
  EXPECT_EQ(WrapToCells("abcdefghijkl", 5), (std::vector<std::string>{"abcde"}));
  // Words that fill a line exactly stay on it.
  EXPECT_EQ(WrapToCells("ab cd", 5), (std::vector<std::string>{"ab cd"}));
  EXPECT_EQ(WrapToCells("abcde fghij", 5), (std::vector<std::string>{"abcde", "fghij"}));
  // Ten bytes but eight cells, so the text still fits on one line.
  EXPECT_EQ(WrapToCells("Op\xC3\xA7\xC3\xB5"
                        "es x",
                        8),
            (std::vector<std::string>{"Op\xC3\xA7\xC3\xB5"
                                      "es x"}));
}

}  // namespace
}  // namespace quillet

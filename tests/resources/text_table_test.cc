// The text table: exact texts, ids without text, the length limit of a lookup.
#include "resources/text_table.h"

#include <gtest/gtest.h>

#include <string>

namespace quillet {
namespace {

// The comparison is exact, so characters must stay as the table has them: text 11 holds U+2021
// where text 12 holds U+00E7, and changing one to the other would fail here.
TEST(TextTable, TextsAsStored) {
  struct Case {
    int id;
    const char* text;
  };
  const Case cases[] = {
      {1, "Bem vindo ao quillet para Windows."},
      {2, "O forma mais facil de criar seus make files para velmor e/ou FWH/C4W/MiniGui"},
      {5, "Criar uma nova aplica\u2021ao"},
      {8, "Modificar um makefile existente"},
      {11, "Op\u2021oes iniciais"},
      {12, "Sele\u00e7\u00e3o Os"},
      {14, "Lib Graf\u00edca"},
      {22, "Declara\u00e7\u00e3o Autom\u00e1tica de memvar"},
      {27, "Compile apenas o modulo "},
      {31, "Anterior"},
      {32, "Sele\u2021\u00c6o de arquivos"},
      {40, "Descri\u2021\u00c6o da Lib"},
      {44, "Quillet para Windows"},
      {45, "Cancela"},
      {48, "Estilo WinXp"},
  };
  for (const Case& c : cases) EXPECT_EQ(LoadText(c.id), c.text) << c.id;
}

TEST(TextTable, EveryIdFrom1To48HasTextAndNoOtherIdHas) {
  for (int id = 1; id <= 48; ++id) {
    const std::string text = LoadText(id);
    // This check does not stop the test, so the next one guards back() itself; calling it on an
    // empty string is undefined.
    EXPECT_FALSE(text.empty()) << id;
    // Text 27 alone keeps a trailing blank.
    EXPECT_EQ(!text.empty() && text.back() == ' ', id == 27) << id;
  }
  // An id outside the table, even a negative one, gives an empty string.
  for (int id : {0, -1, 49, 100, 65535}) EXPECT_EQ(LoadText(id), "") << id;
}

// The limit counts characters, not bytes. The wide string alternates 2-byte and 3-byte characters,
// so its first 248 take 124 * 2 + 124 * 3 = 620 bytes. Likewise five characters of the short word
// take 6 bytes. A text of exactly 248 characters is returned whole.
TEST(TextTable, LookupCutsAfter248CharactersWithoutSplittingOne) {
  EXPECT_EQ(LimitCharacters(std::string(300, 'a'), 248), std::string(248, 'a'));
  EXPECT_EQ(LimitCharacters(std::string(248, 'a'), 248), std::string(248, 'a'));
  // Two-byte and three-byte characters count as one each.
  std::string wide;
  for (int i = 0; i < 250; ++i) wide += (i % 2 == 0) ? "\u00e7" : "\u2021";
  const std::string cut = LimitCharacters(wide, 248);
  EXPECT_EQ(cut, wide.substr(0, 124 * 2 + 124 * 3));
  EXPECT_EQ(LimitCharacters("Sele\u00e7\u00e3o", 5), "Sele\u00e7");
  EXPECT_EQ(LimitCharacters("", 248), "");
}

}  // namespace
}  // namespace quillet

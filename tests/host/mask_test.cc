// Matching names against the last part of a directory mask.
#include "host/mask.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

// Checks MaskMatches row by row against a table of pattern, name and expected answer. The rows pin
// that case is ignored and that the pattern must cover the whole name, so "*.prg" refuses
// "a.prgx".
TEST(MaskTest, WindowsMatchingRules) {
  struct Case {
    const char* pattern;
    const char* name;
    bool matches;
  };
  // A final dot in a pattern asks for a name without extension: "*." takes "README" but refuses
  // "my.lib" and "a.". A leading dot starts no extension, so ".svn" matches.
  const Case cases[] = {
      {"*.prg", "a.prg", true},
      {"*.prg", "A.PRG", true},
      {"*.PRG", "a.Prg", true},
      {"*.prg", "a.prgx", false},
      {"*.prg", "a.b.prg", true},
      {"*.prg", ".prg", true},
      {"*.prg", "prg", false},
      {"*", "anything.x", true},
      {"*", ".", true},
      {"*.*", "README", true},
      {"*.", "README", true},
      {"*.", "my.lib", false},
      {"*.", ".svn", true},
      {"*.", ".", true},
      {"*.", "..", true},
      {"*.", "a.", false},
      {"*.c", "..", false},
      {"a*b*c", "aXbYbZc", true},
      {"a*b*c", "aXbYbZ", false},
      {"*a*", "bab", true},
      {"main.prg", "MAIN.PRG", true},
      {"main.prg", "main.prgx", false},
      {"", "a", false},
      {"*", "", false},
      {"*.rc", "res.RC", true},
      {"D*.prg", "d1.prg", true},
      {"D*.prg", "x.prg", false},
      {"*.PRG.", "a.prg", false},
      {"*A.", "BA", true},
      {"*A.", "B.A", false},
      {".", "a", false},
      {"m*N.", "MAIN", true},
      {"**", "x", true},
  };
  for (const auto& c : cases) {
    // EXPECT lets the remaining rows run after a mismatch.
    EXPECT_EQ(MaskMatches(c.pattern, c.name), c.matches) << c.pattern << " vs " << c.name;
  }
}

}  // namespace
}  // namespace quillet

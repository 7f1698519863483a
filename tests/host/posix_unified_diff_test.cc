// The unified diff set against the system's `diff -u` on the same two files: every hunk line
// must be the same, byte for byte.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <random>
#include <string>

#include "host/unified_diff.h"
#include "support/files.h"
#include "support/temp_dir.h"

namespace quillet {
namespace {

// What `diff -u` (with -N, so that a missing old file counts as empty) prints without its two
// header lines.
std::string SystemHunks(const TempDir& tmp, const std::string* old_text, const std::string& text) {
  const std::string old_path = tmp.path() + "/old";
  std::remove(old_path.c_str());
  if (old_text != nullptr) tmp.WriteFile("old", *old_text);
  tmp.WriteFile("new", text);
  const std::string out = tmp.path() + "/out";
  const std::string command =
      "diff -uN '" + old_path + "' '" + tmp.path() + "/new' > '" + out + "'";
  const int status = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) <= 1) << command;
  const std::string printed = ReadFile(out).value_or("");
  std::size_t body = 0;
  for (int line = 0; line < 2 && body != std::string::npos; ++line) {
    body = printed.find('\n', body);
    if (body != std::string::npos) ++body;
  }
  return body == std::string::npos ? std::string() : printed.substr(body);
}

// Our diff without its two header lines, which the test checks apart.
std::string OurHunks(const std::string& old_text, const std::string& text) {
  const std::string diff = UnifiedDiff(old_text, text, "a", "b");
  if (diff.empty()) return diff;
  EXPECT_EQ(diff.substr(0, 12), "--- a\n+++ b\n");
  return diff.substr(12);
}

// Numbered lines "first" to "last", CR LF as the make files end them.
std::string Lines(int first, int last) {
  std::string text;
  for (int n = first; n <= last; ++n) text += "line " + std::to_string(n) + "\r\n";
  return text;
}

struct DiffCase {
  const char* name;
  std::string old_text;
  std::string text;
  bool old_missing = false;
};

TEST(UnifiedDiffTest, PrintsWhatDiffPrints) {
  const DiffCase cases[] = {
      {"same", Lines(1, 20), Lines(1, 20)},
      {"line added at the end", Lines(1, 10), Lines(1, 11)},
      {"line removed at the start", Lines(1, 10), Lines(2, 10)},
      {"line changed in the middle", Lines(1, 20), Lines(1, 9) + "changed\r\n" + Lines(11, 20)},
      {"changes six lines apart share a hunk", Lines(1, 20),
       Lines(1, 4) + "x\r\n" + Lines(6, 11) + "y\r\n" + Lines(13, 20)},
      {"changes seven lines apart make two hunks", Lines(1, 20),
       Lines(1, 4) + "x\r\n" + Lines(6, 12) + "y\r\n" + Lines(14, 20)},
      {"new file", "", Lines(1, 5), true},
      {"emptied file", Lines(1, 5), ""},
      {"no newline at the end of the new file", Lines(1, 5), Lines(1, 5) + "tail"},
      {"no newline at the end of the old file", Lines(1, 5) + "tail", Lines(1, 5)},
      {"no newline at either end", "a\nb", "a\nc"},
      {"whole text replaced", Lines(1, 8), Lines(20, 30)},
      {"repeated lines", "a\nb\na\nb\na\n", "b\na\nb\na\nb\n"},
      {"list grown by wrapping", Lines(1, 6) + "FILES = a b \\\r\n c \r\n" + Lines(7, 9),
       Lines(1, 6) + "FILES = a b \\\r\n c \\\r\n d \r\n" + Lines(7, 9)},
  };
  TempDir tmp;
  for (const DiffCase& c : cases) {
    EXPECT_EQ(OurHunks(c.old_text, c.text),
              SystemHunks(tmp, c.old_missing ? nullptr : &c.old_text, c.text))
        << c.name;
  }
}

TEST(UnifiedDiffTest, AgreesWithDiffOnTextsOfFewDistinctLines) {
  // Few distinct lines give many shortest scripts to choose from: the choice must be diff's.
  std::mt19937 random(20261231);
  TempDir tmp;
  for (int round = 0; round < 600; ++round) {
    std::string texts[2];
    for (std::string& text : texts) {
      const int lines = static_cast<int>(random() % 20);
      for (int line = 0; line < lines; ++line) text += std::string(1, 'a' + random() % 3) + "\n";
    }
    EXPECT_EQ(OurHunks(texts[0], texts[1]), SystemHunks(tmp, &texts[0], texts[1]))
        << "old:\n"
        << texts[0] << "new:\n"
        << texts[1];
  }
}

}  // namespace
}  // namespace quillet

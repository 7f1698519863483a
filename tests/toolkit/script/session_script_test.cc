// Reading session scripts: tokens, quoting, comments, item positions and the shape of each
// action, with the line that a fault is reported at.
#include "toolkit/script/session_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillet {
namespace {

// Tokens as "text" for a bare token and "<text>" for a quoted one.
std::vector<std::string> Shown(const std::vector<ScriptToken>& tokens) {
  std::vector<std::string> shown;
  for (const ScriptToken& token : tokens) {
    // The marks put the quoted flag into the comparison: a bare #1 shows as #1 and a quoted one as
    // <#1>, so a token with the right text but the wrong flag still fails.
    shown.push_back(token.quoted ? "<" + token.text + ">" : token.text);
  }
  return shown;
}

// The expected tokens are spelled the way Shown prints them, angle brackets included.
struct SplitCase {
  std::string line;
  std::vector<std::string> tokens;
};

TEST(SplitScriptLine, QuotingEscapesAndComments) {
  const SplitCase cases[] = {
      {"", {}},
      {"  \t ", {}},
      {"click 515", {"click", "515"}},
      {"\ttype  4755\tproj  ", {"type", "4755", "proj"}},
      {"type 4855 c:\\fwh", {"type", "4855", "c:\\fwh"}},  // bare: a backslash is literal
      {"type 4864 \"A B\"", {"type", "4864", "<A B>"}},
      {"type 4864 \"say \\\"hi\\\"\"", {"type", "4864", "<say \"hi\">"}},
      {"type 4855 \"c:\\\\fwh\"", {"type", "4855", "<c:\\fwh>"}},
      {"type 4855 \"c:\\my dir\"", {"type", "4855", "<c:\\my dir>"}},  // other escapes stay
      {"type 4871 \"\"", {"type", "4871", "<>"}},
      {"type 4864 \"#1 # not a comment\"", {"type", "4864", "<#1 # not a comment>"}},
      {"# a whole comment line", {}},
      {"click 515 # Next", {"click", "515"}},
      {"click 515 #Next", {"click", "515"}},
      {"select 1542 #1 #12", {"select", "1542", "#1", "#12"}},
      {"select 1542 #1x more", {"select", "1542"}},  // not a position: a comment
      {"select 1542 #", {"select", "1542"}},
      {"type 4864 a#b", {"type", "4864", "a#b"}},  // a # inside a token is a character
      {"click 515\r", {"click", "515"}},
  };
  for (const SplitCase& c : cases) {
    // Fresh for each case, so no token or message of an earlier line can reach the checks.
    std::vector<ScriptToken> tokens;
    std::string error;
    EXPECT_TRUE(SplitScriptLine(c.line, tokens, error)) << c.line << ": " << error;
    EXPECT_EQ(Shown(tokens), c.tokens) << c.line;
  }
}

// A token is quoted as a whole or not at all: text right after a closing quote is refused, and so
// is a quote inside a bare token. In the second line the last quote is escaped, which leaves the
// token open.
TEST(SplitScriptLine, QuotingFaults) {
  const std::string lines[] = {
      "type 4864 \"open",
      "type 4864 \"ends in an escape\\\"",
      "type 4864 \"a\"b",
      "type 4864 a\"b\"",
  };
  for (const std::string& line : lines) {
    std::vector<ScriptToken> tokens;
    std::string error;
    EXPECT_FALSE(SplitScriptLine(line, tokens, error)) << line;
    // Any message will do here; the wording for an unclosed quote is pinned in
    // FirstFaultWithItsLine.
    EXPECT_NE(error, "") << line;
  }
}

TEST(ParseSessionScript, ActionsKeepTheirLineNumbers) {
  const SessionScript script = ParseSessionScript(
      "# walk to the options\r\npage 500\n\nclick\t515\nfolder\nfolder \"/a b\"\nesc");
  ASSERT_TRUE(script.ok()) << script.error;
  EXPECT_EQ(script.line_count, 7);
  // Stops the test here on a mismatch, since the lines below index the actions.
  ASSERT_EQ(script.actions.size(), 5u);
  EXPECT_EQ(script.actions[0].line, 2);
  EXPECT_EQ(script.actions[0].verb, ScriptVerb::kPage);
  EXPECT_EQ(script.actions[1].line, 4);
  EXPECT_EQ(script.actions[1].verb, ScriptVerb::kClick);
  EXPECT_TRUE(script.actions[2].args.empty()) << "folder alone cancels";
  ASSERT_EQ(script.actions[3].args.size(), 1u);
  EXPECT_EQ(script.actions[3].args[0].text, "/a b");
  EXPECT_EQ(script.actions[4].verb, ScriptVerb::kEsc);
  EXPECT_EQ(script.actions[4].line, 7);
}

struct FaultCase {
  std::string text;
  int line;
  std::string error;
};

TEST(ParseSessionScript, FirstFaultWithItsLine) {
  const FaultCase cases[] = {
      {"page 500\npress 515\n", 2, "unknown action \"press\""},
      {"\"click\" 515\n", 1, "unknown action \"click\""},
      {"Click 515\n", 1, "unknown action \"Click\""},
      {"click\n", 1, "wrong number of arguments; write: click ID"},
      {"click 515 516\n", 1, "wrong number of arguments; write: click ID"},
      {"type 4755\n", 1, "wrong number of arguments; write: type ID TEXT"},
      {"select 1542\n", 1, "wrong number of arguments; write: select ID ITEM..."},
      {"pick 5001 a b\n", 1, "wrong number of arguments; write: pick ID ITEM"},
      {"folder a b\n", 1, "wrong number of arguments; write: folder PATH, or folder alone"},
      {"esc now\n", 1, "wrong number of arguments; write: esc"},
      {"page\n", 1, "wrong number of arguments; write: page ID"},
      {"check x4758\n", 1, "control id \"x4758\" is not a number"},
      {"check -1\n", 1, "control id \"-1\" is not a number"},
      {"check 99999999999\n", 1, "control id \"99999999999\" is not a number"},
      {"\n\nclick 515\ntype 4755 \"open\nesc\n", 4, "a quoted token is not closed"},
      // Control characters other than a tab, and a CR that does not end its line, are refused
      // wherever they stand (in a comment, in quotes) and shown escaped.
      {std::string("page 500\ntype 4755 a\0b\n", 23), 2,
       "the control character \\x00 cannot stand in a session script"},
      {"type 4755 \"a\x1b[2Jb\"\n", 1,
       "the control character \\x1B cannot stand in a session script"},
      {"click 515 # \x7f\n", 1, "the control character \\x7F cannot stand in a session script"},
      {"click 515\rclick 516\r\n", 1,
       "the control character \\x0D cannot stand in a session script"},
  };
  for (const FaultCase& c : cases) {
    const SessionScript script = ParseSessionScript(c.text);
    // One bad line fails the whole script, even after good ones such as "page 500".
    EXPECT_FALSE(script.ok()) << c.text;
    EXPECT_EQ(script.error_line, c.line) << c.text;
    EXPECT_EQ(script.error, c.error) << c.text;
  }
}

TEST(ItemPosition, OnlyABareHashAndDigits) {
  EXPECT_EQ(ItemPosition({"#3", false}), 3u);
  // Zero comes back as a number, not as nothing, so a caller has to check the range itself.
  EXPECT_EQ(ItemPosition({"#0", false}), 0u);
  EXPECT_EQ(ItemPosition({"#3", true}), std::nullopt) << "quoted: an item's text";
  EXPECT_EQ(ItemPosition({"main.prg", false}), std::nullopt);
  EXPECT_EQ(ItemPosition({"#3a", false}), std::nullopt);
  // Too many digits for 64 bits: the result must stay huge, as a wrapped value could name a real
  // item.
  EXPECT_GT(*ItemPosition({"#99999999999999999999999", false}), 1000000u);
}

TEST(QuoteScriptWord, WordsReadBackAsWritten) {
  const std::string words[] = {"proj",        "c:\\fwh", "",           "my project",   "a\tb",
                               "#3",          "a#b",     "say \"hi\"", "c:\\my dir\\", "\\\"",
                               "caf\xE7.prg", "obj/"};
  for (const std::string& word : words) {
    std::vector<ScriptToken> tokens;
    std::string error;
    ASSERT_TRUE(SplitScriptLine("type 4864 " + QuoteScriptWord(word), tokens, error)) << word;
    // A word split at its blank would give four tokens, and an empty one written as nothing only
    // two.
    ASSERT_EQ(tokens.size(), 3u) << word;
    EXPECT_EQ(tokens[2].text, word);
    // A word that could pass for a position or hide a comment is written as a text.
    if (word.find('#') != std::string::npos) {
      // This holds for a#b too, although it would read back whole when bare.
      EXPECT_TRUE(tokens[2].quoted) << word;
    }
  }
  // The loop compares only the text read back and would accept needless quotes, so the bare form
  // is checked here.
  EXPECT_EQ(QuoteScriptWord("c:\\fwh"), "c:\\fwh");  // backslashes need no quotes
}

}  // namespace
}  // namespace quillet

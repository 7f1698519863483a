// Session scripts: the user's actions on the pages written down, one action a line, as the
// script display replays them.
//
// Format. Blank lines are ignored, and so is the text from a `#` that starts a token (a
// comment), except that a token of `#` and digits only (`#3`) is an item position. Tokens
// are separated by blanks or tabs. A token holding blanks, `#` or `"` is written in double
// quotes; inside quotes `\"` stands for `"` and `\\` for `\`, and any other backslash is
// itself (so "c:\my dir" needs no doubling). Outside quotes every character but `"` is
// literal (c:\fwh). A CR at the end of a line is ignored.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

/// What a script line asks the display to do.
enum class ScriptVerb {
  kPage,    // page ID: the page taking input was built from template ID
  kClick,   // click ID: press a push button or picture button
  kCheck,   // check ID: click a check box
  kOption,  // option ID: click an option
  kType,    // type ID TEXT: replace the whole text of a field, then move the focus on
  kSelect,  // select ID ITEM...: click items of a list box
  kPick,    // pick ID ITEM: choose an entry of a combo box
  kFolder,  // folder [PATH]: answer the folder chooser; no path cancels it
  kEsc,     // esc: press Esc
};

/// The word that writes `verb` in a script ("page", "click" ...).
std::string_view VerbName(ScriptVerb verb);

/// One token of a line; `quoted` tells "#3" (a text) from #3 (a position).
struct ScriptToken {
  std::string text;
  bool quoted = false;
};

/// One action: its line number in the file, its verb and the tokens after the verb.
struct ScriptAction {
  int line = 0;
  ScriptVerb verb = ScriptVerb::kEsc;
  std::vector<ScriptToken> args;
};

/// A parsed script, or the first error found with its line number.
struct SessionScript {
  std::vector<ScriptAction> actions;
  int line_count = 0;  // lines of the file, blank and comment lines included
  int error_line = 0;  // line of the error; 0 when the script is sound
  std::string error;   // what is wrong; empty when the script is sound
  bool ok() const { return error.empty(); }
};

/// Splits one line into tokens; on a quoting fault returns false and says why in `error`.
bool SplitScriptLine(std::string_view line, std::vector<ScriptToken>& tokens, std::string& error);

/// Reads the actions of a script one line at a time, so that a long script is never held
/// parsed as a whole. The text must outlive the reader.
class ScriptReader {
 public:
  explicit ScriptReader(std::string_view text) : text_(text) {}
  /// The next action; false at the end of the script, or at a line that is not sound (then
  /// `error` says why and LinesRead() is that line).
  bool Next(ScriptAction& action, std::string& error);
  /// Lines read so far, blank and comment lines included; all of them once the end is reached.
  int LinesRead() const { return lines_read_; }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
  int lines_read_ = 0;
  std::vector<ScriptToken> tokens_;
};

/// Parses a whole script: every line's tokens, verb and number of arguments are checked, and
/// control ids must be whole numbers.
SessionScript ParseSessionScript(std::string_view text);
/// Checks a whole script as ParseSessionScript does, but keeps no action: only the line count,
/// or the first error with its line.
SessionScript CheckSessionScript(std::string_view text);

/// `text` as one token of a script line: as it is, or in double quotes (with `\"` and `\\`)
/// when it is empty or holds a blank, a tab, `#` or `"`.
std::string QuoteScriptWord(std::string_view text);

/// The control id of an argument; false when it is not a whole number.
bool ControlId(const ScriptToken& token, int& id);

/// The 1-based position N of an item written `#N` (unquoted); nothing when the token is no
/// position but an item's text.
std::optional<std::size_t> ItemPosition(const ScriptToken& token);

}  // namespace quillet

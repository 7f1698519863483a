// Reading session scripts: tokens, quoting, comments and the shape of every action.
#include "toolkit/script/session_script.h"

#include <charconv>
#include <limits>

#include "host/text.h"

namespace quillet {
namespace {

// Turns script text into checked actions, and single texts back into script tokens.
// ScriptReader::Next takes one line at a time, refuses control characters, has SplitScriptLine cut
// the line into tokens and CheckAction match them against the row of kVerbs for their verb.
// ParseSessionScript and CheckSessionScript both drive that reader through ReadWholeScript, so
// they accept and refuse the same texts. Faults travel back as an error string, and an empty
// string means there was none.
bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// A token of `#` and one or more digits: an item position, not a comment.
bool IsPositionToken(std::string_view rest) {
  // Starts past the `#`, which both callers have already seen at the front. `#3` passes; `#3a` and
  // a bare `#` do not, and SplitScriptLine then takes them for comments.
  std::size_t end = 1;
  while (end < rest.size() && IsDigit(rest[end])) ++end;
  return end > 1 && (end == rest.size() || IsBlank(rest[end]));
}

// What each verb is written as, and how many arguments it takes.
struct VerbForm {
  std::string_view name;
  ScriptVerb verb;
  std::size_t min_args;
  std::size_t max_args;
  bool takes_control;  // its first argument is a control id
  std::string_view usage;
};

constexpr std::size_t kAny = std::numeric_limits<std::size_t>::max();

// FindVerb and VerbName both search this table, so a verb without a row here cannot be read and is
// written as "?". The counts leave out the verb itself.
constexpr VerbForm kVerbs[] = {
    {"page", ScriptVerb::kPage, 1, 1, false, "page ID"},
    {"click", ScriptVerb::kClick, 1, 1, true, "click ID"},
    {"check", ScriptVerb::kCheck, 1, 1, true, "check ID"},
    {"option", ScriptVerb::kOption, 1, 1, true, "option ID"},
    {"type", ScriptVerb::kType, 2, 2, true, "type ID TEXT"},
    {"select", ScriptVerb::kSelect, 2, kAny, true, "select ID ITEM..."},
    {"pick", ScriptVerb::kPick, 2, 2, true, "pick ID ITEM"},
    {"folder", ScriptVerb::kFolder, 0, 1, false, "folder PATH, or folder alone"},
    {"esc", ScriptVerb::kEsc, 0, 0, false, "esc"},
};

const VerbForm* FindVerb(std::string_view name) {
  for (const VerbForm& form : kVerbs) {
    if (form.name == name) return &form;
  }
  return nullptr;
}

}  // namespace

std::string_view VerbName(ScriptVerb verb) {
  for (const VerbForm& form : kVerbs) {
    if (form.verb == verb) return form.name;
  }
  return "?";
}

namespace {

// The error for a line holding a control character other than a tab or the CR that ends it
// (a NUL would cut a typed name short, others act on the terminal); empty for a sound line.
std::string ControlCharacterError(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  for (const char c : line) {
    // Made unsigned first: where char is signed, bytes from 0x80 up would be negative, pass for
    // less than 32, and get UTF-8 text refused.
    const unsigned char byte = static_cast<unsigned char>(c);
    if ((byte < 32 && c != '\t') || byte == 127) {
      return "the control character " + EscapedControls(std::string_view(&c, 1)) +
             " cannot stand in a session script";
    }
  }
  return {};
}

// Checks the tokens of one line against its verb's form; fills `action` when they fit.
std::string CheckAction(const std::vector<ScriptToken>& tokens, ScriptAction& action) {
  const ScriptToken& head = tokens.front();
  // A quoted first token is never a verb. The tokens must not be empty here; Next skips such lines
  // before calling.
  const VerbForm* form = head.quoted ? nullptr : FindVerb(head.text);
  if (form == nullptr) return "unknown action \"" + head.text + "\"";
  const std::size_t args = tokens.size() - 1;
  if (args < form->min_args || args > form->max_args) {
    return "wrong number of arguments; write: " + std::string(form->usage);
  }
  int id = 0;
  // tokens[1] exists because every verb that takes a control has a min_args of at least 1, checked
  // above. The number is only tested; the action keeps the token.
  if (form->takes_control && !ControlId(tokens[1], id)) {
    return "control id \"" + tokens[1].text + "\" is not a number";
  }
  action.verb = form->verb;
  action.args.assign(tokens.begin() + 1, tokens.end());
  return {};
}

}  // namespace

bool SplitScriptLine(std::string_view line, std::vector<ScriptToken>& tokens, std::string& error) {
  tokens.clear();
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  std::size_t at = 0;
  while (true) {
    while (at < line.size() && IsBlank(line[at])) ++at;
    if (at == line.size()) return true;
    // Reached only where a token starts, so the `#` in `a#b` stays part of its token.
    if (line[at] == '#' && !IsPositionToken(line.substr(at))) return true;  // a comment
    ScriptToken token;
    if (line[at] == '"') {
      token.quoted = true;
      ++at;
      bool closed = false;
      while (at < line.size()) {
        const char c = line[at++];
        if (c == '"') {
          closed = true;
          break;
        }
        // Only `\"` and `\\` lose their backslash. A quoted path that ends in a single backslash,
        // `"c:\"`, therefore takes its last quote as text and is reported as not closed.
        if (c == '\\' && at < line.size() && (line[at] == '"' || line[at] == '\\')) {
          token.text += line[at++];
        } else {
          token.text += c;
        }
      }
      if (!closed) {
        error = "a quoted token is not closed";
        return false;
      }
      if (at < line.size() && !IsBlank(line[at])) {
        error = "a quoted token must be followed by a blank";
        return false;
      }
    } else {
      while (at < line.size() && !IsBlank(line[at])) {
        if (line[at] == '"') {
          error = "a quote inside a token; write the whole token in quotes";
          return false;
        }
        token.text += line[at++];
      }
    }
    tokens.push_back(std::move(token));
  }
}

bool ScriptReader::Next(ScriptAction& action, std::string& error) {
  while (at_ < text_.size()) {
    std::size_t end = text_.find('\n', at_);
    if (end == std::string_view::npos) end = text_.size();
    const std::string_view line = text_.substr(at_, end - at_);
    // Steps over the line break, or one past the end when the last line has none. "a\n" counts as
    // one line, since nothing is left after its break.
    at_ = end + 1;
    ++lines_read_;
    error = ControlCharacterError(line);
    if (!error.empty() || !SplitScriptLine(line, tokens_, error)) return false;
    // Blank and comment lines give no action but are already counted, so line numbers stay those
    // of the file.
    if (tokens_.empty()) continue;
    action.line = lines_read_;
    error = CheckAction(tokens_, action);
    return error.empty();
  }
  // Both the end and a fault return false; the empty error is what tells the caller it was the
  // end.
  error.clear();
  return false;
}

namespace {

// Reads every line of `text`; keeps the actions when `keep` is set.
SessionScript ReadWholeScript(std::string_view text, bool keep) {
  SessionScript script;
  ScriptReader reader(text);
  ScriptAction action;
  std::string error;
  while (reader.Next(action, error)) {
    if (keep) script.actions.push_back(action);
  }
  script.line_count = reader.LinesRead();
  if (!error.empty()) {
    // The reader stops at the first fault, so its count is the number of the faulty line, and
    // line_count goes no further either.
    script.error_line = reader.LinesRead();
    script.error = std::move(error);
  }
  return script;
}

}  // namespace

SessionScript ParseSessionScript(std::string_view text) {
  return ReadWholeScript(text, true);
}

SessionScript CheckSessionScript(std::string_view text) {
  return ReadWholeScript(text, false);
}

bool ControlId(const ScriptToken& token, int& id) {
  const std::string& text = token.text;
  // from_chars would accept a minus sign, so the first character must be a digit. Below, `12x`
  // fails because end stops short, and a number too large for an int fails by its status.
  if (text.empty() || !IsDigit(text.front())) return false;
  const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), id);
  return status == std::errc() && end == text.data() + text.size();
}

std::optional<std::size_t> ItemPosition(const ScriptToken& token) {
  if (token.quoted || token.text.empty() || token.text.front() != '#' ||
      !IsPositionToken(token.text)) {
    return std::nullopt;
  }
  std::size_t pos = 0;
  const char* first = token.text.data() + 1;
  const char* last = token.text.data() + token.text.size();
  // A position too large to hold is beyond every box.
  if (std::from_chars(first, last, pos).ec != std::errc()) {
    return std::numeric_limits<std::size_t>::max();
  }
  return pos;
}

std::string QuoteScriptWord(std::string_view text) {
  // A backslash alone calls for no quotes, being literal outside them. An empty text does, or its
  // token would vanish from the line.
  if (!text.empty() && text.find_first_of(" \t#\"") == std::string_view::npos) {
    return std::string(text);
  }
  std::string quoted = "\"";
  for (const char c : text) {
    // Every backslash is doubled, so none can join with the character after it: `c:\my dir`
    // becomes `"c:\\my dir"` and reads back unchanged.
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

}  // namespace quillet

// Replaying a session script on the pages of the wizard.
#include "toolkit/script/script_display.h"

#include <algorithm>
#include <utility>

#include "host/text.h"
#include "toolkit/messages.h"
#include "toolkit/page.h"
#include "toolkit/script/session_prelude.h"

namespace quillet {
namespace {

// The action as the script wrote it, for the chain of calls.
std::string ActionText(const ScriptAction& action) {
  std::string text(VerbName(action.verb));
  for (const ScriptToken& arg : action.args) {
    text += ' ';
    // Quotes are put back only where the script had them, so a plain 12 stays 12; quote characters
    // inside the text are not escaped.
    text += arg.quoted ? "\"" + arg.text + "\"" : arg.text;
  }
  return text;
}

// A named function, so that FindItem can list its address beside SameWithEitherSeparator and run
// the same search with either.
bool SameText(const std::string& a, const std::string& b) {
  return a == b;
}

// Equal texts where "/" and "\\" count as the same character.
bool SameWithEitherSeparator(const std::string& a, const std::string& b) {
  const auto separator = [](char c) { return c == '/' || c == '\\'; };
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // A differing pair passes only when both sides are separators, so "a/b" equals "a\b" but not
    // "a_b".
    if (a[i] != b[i] && !(separator(a[i]) && separator(b[i]))) return false;
  }
  return true;
}

std::string NotInBox(const ScriptToken& item, const char* kind, const ScriptAction& action) {
  return "\"" + item.text + "\" is not an item of " + kind + " " + action.args.front().text;
}

// Needs an action with at least one argument, since front() of an empty list is undefined; callers
// use it only for verbs that name a control.
int ArgId(const ScriptAction& action) {
  int id = 0;
  ControlId(action.args.front(), id);
  return id;
}

}  // namespace

// reader_ is built from the member text_, as the parameter has been moved from by then. Members
// are initialized in the order the class declares them, so text_ must stay declared before
// reader_. The stream err is held by reference and must outlive the display.
ScriptDisplay::ScriptDisplay(std::string text, std::ostream& err, EntryPathFn entry_path)
    : text_(std::move(text)), reader_(text_), err_(err), entry_path_(std::move(entry_path)) {}

void ScriptDisplay::Run(Page& page) {
  const std::size_t depth = stack_.Open(page, feed_);
  InputDispatch& input = stack_.At(depth);
  try {
    input.SetSource("while it is built");
    page.RunInit();
    input.SetSource({});
    // The prelude acts after the init callback has run and before the first script line is read,
    // so it may already end the page; the loop then takes no line.
    if (SessionPrelude* prelude = CurrentPrelude()) prelude->Apply(page, feed_);
    while (!page.Ended()) {
      const ScriptAction action = NextAction("page " + page.Template().key + " is still open");
      input.SetSource("line " + std::to_string(action.line) + ": " + ActionText(action));
      Perform(input, action);
      input.SetSource({});
    }
  } catch (...) {
    // The chain must be kept before CloseFrom, which drops this page's entry from the stack it
    // describes.
    stack_.KeepFaultChain();
    stack_.CloseFrom(depth);
    throw;
  }
  stack_.CloseFrom(depth);
}

std::string ScriptDisplay::ChooseFolder(Page&, const std::string&) {
  const ScriptAction action = NextAction("the folder chooser is open");
  if (action.verb != ScriptVerb::kFolder) {
    Fail(action, "the folder chooser is open; this line must be \"folder PATH\" or \"folder\"");
  }
  // A bare "folder" line yields the empty path.
  return action.args.empty() ? std::string() : action.args.front().text;
}

void ScriptDisplay::ReportWriteFailure(const FileResult& failure) {
  err_ << WriteFailureText(failure) << '\n';
}

void ScriptDisplay::ShowNotice(const std::string& text) {
  err_ << text;
  if (text.empty() || text.back() != '\n') err_ << '\n';
}

void ScriptDisplay::ReportFault(const std::string& description, const std::string& calls) {
  err_ << FaultLine(description) << '\n';
  if (!calls.empty()) err_ << kCallChainHeading << '\n' << calls;
}

void ScriptDisplay::Finish() {
  ScriptAction left_over;
  std::string error;
  if (reader_.Next(left_over, error)) {
    Fail(left_over, "no page is open for this line: the wizard has ended");
  }
}

ScriptAction ScriptDisplay::NextAction(const std::string& waiting_for) {
  ScriptAction action;
  std::string error;
  if (reader_.Next(action, error)) return action;
  // The script was checked whole before the replay began, so a line that is not sound
  // cannot come here; the reader stops at one all the same.
  if (!error.empty()) throw ReplayError(reader_.LinesRead(), error);
  throw ReplayError(std::max(reader_.LinesRead(), 1), "the script ended while " + waiting_for);
}

// Each case leaves error empty when the page accepted the action; any other text ends the replay
// at this action's line.
void ScriptDisplay::Perform(InputDispatch& input, const ScriptAction& action) {
  const Page& page = input.page();
  EventError error;
  switch (action.verb) {
    // Performs nothing: the line only checks that the expected page is open, ignoring case.
    case ScriptVerb::kPage: {
      const std::string& key = action.args.front().text;
      if (Lower(key) != Lower(page.Template().key)) {
        error = "page " + page.Template().key + " is open, not page " + key;
      }
      break;
    }
    case ScriptVerb::kClick:
      error = input.Perform(Operation::kClick, ArgId(action));
      break;
    case ScriptVerb::kCheck:
      error = input.Perform(Operation::kToggle, ArgId(action));
      break;
    case ScriptVerb::kOption:
      error = input.Perform(Operation::kChooseOption, ArgId(action));
      break;
    case ScriptVerb::kType:
      error = input.Perform(Operation::kEditField, ArgId(action), 0, action.args[1].text);
      // Typing counts as complete once the field is left; a refused edit skips this step, so its
      // own message is the one reported.
      if (error.empty()) error = input.Perform(Operation::kLeaveControl, ArgId(action));
      break;
    case ScriptVerb::kSelect:
      // Argument 0 is the box, so items start at 1: "select 12 a b" clicks a, then b. The first
      // refusal stops the loop, with earlier items already clicked. Each item is looked up just
      // before its click, in the list as it stands then.
      for (std::size_t i = 1; i < action.args.size() && error.empty(); ++i) {
        const ScriptToken& item = action.args[i];
        const auto pos = FindItem(page, ArgId(action), item, ControlKind::kListBox);
        error = pos ? input.Perform(Operation::kClickItem, ArgId(action), *pos)
                    : NotInBox(item, "list box", action);
      }
      break;
    case ScriptVerb::kPick: {
      const ScriptToken& entry = action.args[1];
      const auto pos = FindItem(page, ArgId(action), entry, ControlKind::kComboBox);
      error = pos ? input.Perform(Operation::kPickEntry, ArgId(action), *pos)
                  : NotInBox(entry, "combo box", action);
      break;
    }
    case ScriptVerb::kFolder:
      // ChooseFolder takes the folder lines that answer a chooser, so one arriving here has no
      // chooser to answer.
      error = "no folder chooser is open";
      break;
    case ScriptVerb::kEsc:
      error = input.Perform(Operation::kEscape, 0);
      break;
  }
  if (!error.empty()) Fail(action, error);
}

std::optional<std::size_t> ScriptDisplay::FindItem(const Page& page, int id,
                                                   const ScriptToken& item,
                                                   ControlKind kind) const {
  // A #N item is returned without comparing N with the list's length.
  if (const std::optional<std::size_t> pos = ItemPosition(item)) return *pos;
  const Control* box = page.Find(id);
  // The page's own event refuses a missing, disabled or other control at any position, and
  // says why.
  if (box == nullptr || box->tmpl->kind != kind || !box->enabled) return 1;
  // Exact texts first; then, so that one script replays on every host, paths whose separators
  // differ ("lib/tools.prg" names "lib\tools.prg" on Windows, and the other way round).
  for (const auto same : {&SameText, &SameWithEitherSeparator}) {
    // Positions count from 1, and the first of several equal entries wins.
    for (std::size_t pos = 1; pos <= box->items.Len(); ++pos) {
      if (same(box->items.At(pos), item.text)) return pos;
    }
    if (kind == ControlKind::kListBox && entry_path_) {
      for (std::size_t pos = 1; pos <= box->items.Len(); ++pos) {
        if (same(entry_path_(box->items.At(pos)), item.text)) return pos;
      }
    }
  }
  return std::nullopt;
}

void ScriptDisplay::Fail(const ScriptAction& action, const std::string& message) const {
  throw ReplayError(action.line, message);
}

}  // namespace quillet

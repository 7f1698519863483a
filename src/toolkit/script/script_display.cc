// Replaying a session script on the pages of the wizard.
#include "toolkit/script/script_display.h"

#include <algorithm>
#include <utility>

#include "host/text.h"
#include "toolkit/page.h"

namespace quillet {
namespace {

const char* VerbName(ScriptVerb verb) {
  switch (verb) {
    case ScriptVerb::kPage:
      return "page";
    case ScriptVerb::kClick:
      return "click";
    case ScriptVerb::kCheck:
      return "check";
    case ScriptVerb::kOption:
      return "option";
    case ScriptVerb::kType:
      return "type";
    case ScriptVerb::kSelect:
      return "select";
    case ScriptVerb::kPick:
      return "pick";
    case ScriptVerb::kFolder:
      return "folder";
    case ScriptVerb::kEsc:
      return "esc";
  }
  return "?";
}

// The action as the script wrote it, for the chain of calls.
std::string ActionText(const ScriptAction& action) {
  std::string text = VerbName(action.verb);
  for (const ScriptToken& arg : action.args) {
    text += ' ';
    text += arg.quoted ? "\"" + arg.text + "\"" : arg.text;
  }
  return text;
}

bool SameText(const std::string& a, const std::string& b) {
  return a == b;
}

// Equal texts where "/" and "\\" count as the same character.
bool SameWithEitherSeparator(const std::string& a, const std::string& b) {
  const auto separator = [](char c) { return c == '/' || c == '\\'; };
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i] && !(separator(a[i]) && separator(b[i]))) return false;
  }
  return true;
}

std::string NotInBox(const ScriptToken& item, const char* kind, const ScriptAction& action) {
  return "\"" + item.text + "\" is not an item of " + kind + " " + action.args.front().text;
}

int ArgId(const ScriptAction& action) {
  int id = 0;
  ControlId(action.args.front(), id);
  return id;
}

}  // namespace

ScriptDisplay::ScriptDisplay(std::string text, std::ostream& err, EntryPathFn entry_path)
    : text_(std::move(text)), reader_(text_), err_(err), entry_path_(std::move(entry_path)) {}

void ScriptDisplay::Run(Page& page) {
  frames_.push_back({page.Template().key, std::nullopt});
  const std::size_t depth = frames_.size();
  page.RunInit();
  while (!page.Ended()) {
    // The frame keeps its own copy for the chain of calls: a page opened by this action
    // adds a frame, which may move the frames.
    const ScriptAction action = NextAction("page " + page.Template().key + " is still open");
    frames_[depth - 1].action = action;
    Perform(page, action);
  }
  // Frames are dropped only on a normal return, so that a fault still finds its chain.
  frames_.pop_back();
}

std::string ScriptDisplay::ChooseFolder(Page&, const std::string&) {
  const ScriptAction action = NextAction("the folder chooser is open");
  if (action.verb != ScriptVerb::kFolder) {
    Fail(action, "the folder chooser is open; this line must be \"folder PATH\" or \"folder\"");
  }
  return action.args.empty() ? std::string() : action.args.front().text;
}

void ScriptDisplay::ReportWriteFailure(const FileResult& failure) {
  err_ << "Could not write " << failure.path << ": " << failure.reason << '\n';
}

void ScriptDisplay::ShowNotice(const std::string& text) {
  err_ << text;
  if (text.empty() || text.back() != '\n') err_ << '\n';
}

void ScriptDisplay::ReportFault(const std::string& description, const std::string& calls) {
  err_ << "quillet: unexpected fault: " << description << '\n';
  if (!calls.empty()) err_ << "Chain of calls, outermost first:\n" << calls;
}

void ScriptDisplay::Finish() {
  ScriptAction left_over;
  std::string error;
  if (reader_.Next(left_over, error)) {
    Fail(left_over, "no page is open for this line: the wizard has ended");
  }
}

std::string ScriptDisplay::CallChain() const {
  std::string chain;
  for (const Frame& frame : frames_) {
    chain += "  page " + frame.page;
    if (frame.action) {
      chain += ", line " + std::to_string(frame.action->line) + ": " + ActionText(*frame.action);
    } else {
      chain += ", while it is built";
    }
    chain += '\n';
  }
  return chain;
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

void ScriptDisplay::Perform(Page& page, const ScriptAction& action) {
  EventError error;
  switch (action.verb) {
    case ScriptVerb::kPage: {
      const std::string& key = action.args.front().text;
      if (Lower(key) != Lower(page.Template().key)) {
        error = "page " + page.Template().key + " is open, not page " + key;
      }
      break;
    }
    case ScriptVerb::kClick:
      error = page.Click(ArgId(action));
      break;
    case ScriptVerb::kCheck:
      error = page.Toggle(ArgId(action));
      break;
    case ScriptVerb::kOption:
      error = page.ChooseOption(ArgId(action));
      break;
    case ScriptVerb::kType:
      error = page.EditField(ArgId(action), action.args[1].text);
      if (error.empty()) error = page.LeaveControl(ArgId(action));
      break;
    case ScriptVerb::kSelect:
      for (std::size_t i = 1; i < action.args.size() && error.empty(); ++i) {
        const ScriptToken& item = action.args[i];
        const auto pos = FindItem(page, ArgId(action), item, ControlKind::kListBox);
        error = pos ? page.ClickItem(ArgId(action), *pos) : NotInBox(item, "list box", action);
      }
      break;
    case ScriptVerb::kPick: {
      const ScriptToken& entry = action.args[1];
      const auto pos = FindItem(page, ArgId(action), entry, ControlKind::kComboBox);
      error = pos ? page.PickEntry(ArgId(action), *pos) : NotInBox(entry, "combo box", action);
      break;
    }
    case ScriptVerb::kFolder:
      error = "no folder chooser is open";
      break;
    case ScriptVerb::kEsc:
      page.Escape();
      break;
  }
  if (!error.empty()) Fail(action, error);
}

std::optional<std::size_t> ScriptDisplay::FindItem(const Page& page, int id,
                                                   const ScriptToken& item,
                                                   ControlKind kind) const {
  if (const std::optional<std::size_t> pos = ItemPosition(item)) return *pos;
  const Control* box = page.Find(id);
  // The page's own event refuses a missing, disabled or other control at any position, and
  // says why.
  if (box == nullptr || box->tmpl->kind != kind || !box->enabled) return 1;
  // Exact texts first; then, so that one script replays on every host, paths whose separators
  // differ ("lib/tools.prg" names "lib\tools.prg" on Windows, and the other way round).
  for (const auto same : {&SameText, &SameWithEitherSeparator}) {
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

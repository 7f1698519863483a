// The script display: shows no window, but replays a session script, feeding each line to
// the page that is taking input. Used by `quillet --replay` and by tests.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "resources/templates.h"
#include "toolkit/display.h"
#include "toolkit/script/session_script.h"

namespace quillet {

class Page;

/// A script line that cannot be replayed; aborts the whole replay.
class ReplayError : public std::runtime_error {
 public:
  ReplayError(int line, const std::string& message) : std::runtime_error(message), line_(line) {}
  /// The script line at fault.
  int line() const { return line_; }

 private:
  int line_;
};

class ScriptDisplay : public Display {
 public:
  /// Gives the file path of a listing entry (the text before its first blank).
  using EntryPathFn = std::function<std::string(const std::string& entry)>;

  /// Replays the actions of the script `text`, which CheckSessionScript found sound, reporting
  /// to `err`; list items may be named by the path of their listing entry through `entry_path`.
  /// The actions are read one at a time as the pages take them.
  ScriptDisplay(std::string text, std::ostream& err, EntryPathFn entry_path = {});

  /// Runs the page's init callback, then feeds it lines until it has ended; a line it refuses,
  /// or the end of the script while the page is open, throws ReplayError.
  void Run(Page& page) override;
  /// Answers the folder chooser with the next line, which must be `folder`.
  std::string ChooseFolder(Page& page, const std::string& title) override;
  /// Prints "Could not write PATH: REASON" as one line.
  void ReportWriteFailure(const FileResult& failure) override;
  /// Prints the notice to the error stream, as it is.
  void ShowNotice(const std::string& text) override;
  /// A replay stays silent about progress: its output is the same however fast the disk is.
  void ShowProgress(const std::string&) override {}
  /// Nothing was shown.
  void EndProgress() override {}
  /// Prints the fault's description and the chain of calls.
  void ReportFault(const std::string& description, const std::string& calls) override;

  /// Called once the wizard has ended: a line left over (no page open for it) throws ReplayError.
  void Finish();
  /// The pages running now, outermost first, each with the script line it is performing;
  /// after a fault, the chain as it was when the fault arose.
  std::string CallChain() const;

 private:
  // A page being shown and the action it performs now (none while it is being built).
  struct Frame {
    std::string page;
    std::optional<ScriptAction> action;
  };

  ScriptAction NextAction(const std::string& waiting_for);
  void Perform(Page& page, const ScriptAction& action);
  // Position of `item` (#N, its text, or a list box entry's path) in box `id`; nothing if absent.
  std::optional<std::size_t> FindItem(const Page& page, int id, const ScriptToken& item,
                                      ControlKind kind) const;
  [[noreturn]] void Fail(const ScriptAction& action, const std::string& message) const;

  std::string text_;
  ScriptReader reader_;
  std::ostream& err_;
  EntryPathFn entry_path_;
  std::vector<Frame> frames_;
};

}  // namespace quillet

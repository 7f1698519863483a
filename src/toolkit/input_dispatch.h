// The input dispatcher: one page's input, from the actions a display takes from the user to
// the page model's operations, fed through an EventFeed. One table says what each kind of
// control does with each action; the dispatcher adds the rule that a field typed into writes
// its text back into the page's value before anything else happens on the page, and names the
// operation in progress for the fault report. Every display feeds its pages through it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "resources/templates.h"
#include "toolkit/control_input.h"
#include "toolkit/event_feed.h"

namespace quillet {

/// An operation of the page model (one Page event each).
enum class Operation {
  kClick,
  kToggle,
  kChooseOption,
  kEditField,
  kLeaveControl,
  kClickItem,
  kPickEntry,
  kEscape
};

/// The operation that `action` on a control of kind `kind` is; nothing where that kind of
/// control takes no such action (a press on a static text, typing into a button).
std::optional<Operation> OperationFor(ControlKind kind, ControlInput::Kind action);

/// The operation as the fault report names it ("click 515", "select 1542 #3", "esc").
std::string DescribeOperation(Operation operation, int id, std::size_t pos = 0);

class InputDispatch {
 public:
  /// The dispatcher of `page`'s input, feeding it through `feed`.
  InputDispatch(Page& page, EventFeed& feed) : page_(page), feed_(feed) {}
  InputDispatch(const InputDispatch&) = delete;
  InputDispatch& operator=(const InputDispatch&) = delete;

  /// Feeds a display's action: the table gives its operation for the control's kind. An action
  /// the control does not take, or on a control the page lacks, is refused (the reason
  /// returned), as is one the page refuses; displays drop refused input.
  EventError Take(const ControlInput& input);
  /// Feeds `operation` on control `id` (item or entry `pos`, field text `text`). A field typed
  /// into and not yet left is written back first, unless this operation types into that field
  /// again or leaves it; when writing it back ends the page, nothing more happens.
  EventError Perform(Operation operation, int id, std::size_t pos = 0, std::string_view text = {});

  /// Names the action in progress for the fault report in the display's own words (a script
  /// line) instead of the operation's; the empty text goes back to the operation's name.
  void SetSource(std::string source) { source_ = std::move(source); }
  /// What the page is doing now, for the fault report: the source set, else the operation
  /// being fed; empty between operations. An operation that a fault left keeps its name.
  std::string Current() const;
  /// The field typed into and not yet written back; -1 when there is none.
  int PendingField() const { return pending_field_; }
  /// The page fed.
  Page& page() const { return page_; }

 private:
  EventError Feed(Operation operation, int id, std::size_t pos, std::string_view text);

  Page& page_;
  EventFeed& feed_;
  int pending_field_ = -1;
  std::string current_;  // the operation being fed
  std::string source_;
};

}  // namespace quillet

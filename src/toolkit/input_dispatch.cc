// The input dispatcher and its table.
#include "toolkit/input_dispatch.h"

namespace quillet {
namespace {

using Input = ControlInput::Kind;

// What each kind of control does with each action. A kind or an action missing here takes no
// input: static texts, group boxes and pictures are only shown, and Esc is the page's.
struct InputRule {
  ControlKind kind;
  Input action;
  Operation operation;
};

constexpr InputRule kInputTable[] = {
    {ControlKind::kPushButton, Input::kPress, Operation::kClick},
    {ControlKind::kPushButton, Input::kLeave, Operation::kLeaveControl},
    {ControlKind::kPictureButton, Input::kPress, Operation::kClick},
    {ControlKind::kPictureButton, Input::kLeave, Operation::kLeaveControl},
    {ControlKind::kCheckBox, Input::kPress, Operation::kToggle},
    {ControlKind::kCheckBox, Input::kLeave, Operation::kLeaveControl},
    {ControlKind::kOption, Input::kPress, Operation::kChooseOption},
    {ControlKind::kOption, Input::kLeave, Operation::kLeaveControl},
    {ControlKind::kTextField, Input::kEdit, Operation::kEditField},
    {ControlKind::kTextField, Input::kLeave, Operation::kLeaveControl},
    {ControlKind::kListBox, Input::kItem, Operation::kClickItem},
    {ControlKind::kListBox, Input::kLeave, Operation::kLeaveControl},
    {ControlKind::kComboBox, Input::kPick, Operation::kPickEntry},
    {ControlKind::kComboBox, Input::kLeave, Operation::kLeaveControl},
};

const char* ActionName(Input action) {
  switch (action) {
    case Input::kPress:
      return "press";
    case Input::kEdit:
      return "typing";
    case Input::kLeave:
      return "focus";
    case Input::kItem:
      return "item click";
    case Input::kPick:
      return "entry pick";
    case Input::kEscape:
      return "Esc";
  }
  return "input";
}

}  // namespace

std::optional<Operation> OperationFor(ControlKind kind, ControlInput::Kind action) {
  for (const InputRule& rule : kInputTable) {
    if (rule.kind == kind && rule.action == action) return rule.operation;
  }
  return std::nullopt;
}

std::string DescribeOperation(Operation operation, int id, std::size_t pos) {
  const std::string control = std::to_string(id);
  switch (operation) {
    case Operation::kClick:
      return "click " + control;
    case Operation::kToggle:
      return "check " + control;
    case Operation::kChooseOption:
      return "option " + control;
    case Operation::kEditField:
      return "typing into " + control;
    case Operation::kLeaveControl:
      return "leaving " + control;
    case Operation::kClickItem:
      return "select " + control + " #" + std::to_string(pos);
    case Operation::kPickEntry:
      return "pick " + control + " #" + std::to_string(pos);
    case Operation::kEscape:
      return "esc";
  }
  return {};
}

EventError InputDispatch::Take(const ControlInput& input) {
  if (input.kind == Input::kEscape) return Perform(Operation::kEscape, 0);
  const std::string name = "control " + std::to_string(input.id);
  const Control* control = page_.Find(input.id);
  if (control == nullptr) return name + " is not on page " + page_.Template().key;
  const std::optional<Operation> operation = OperationFor(control->tmpl->kind, input.kind);
  if (!operation) {
    return name + " is " + KindName(control->tmpl->kind) + " and takes no " +
           ActionName(input.kind);
  }
  // A control the page did not attach holds no value and follows no rule: leaving it is nothing.
  if (*operation == Operation::kLeaveControl && !control->attached) return {};
  return Perform(*operation, input.id, input.pos, input.text);
}

EventError InputDispatch::Perform(Operation operation, int id, std::size_t pos,
                                  std::string_view text) {
  // Input that arrives after the page has ended (queued behind the button that ended it) is
  // dropped; Esc included, which the page would take as another end.
  if (page_.Ended()) return "page " + page_.Template().key + " has ended";
  const int pending = pending_field_;
  const bool same_field = id == pending && (operation == Operation::kEditField ||
                                            operation == Operation::kLeaveControl);
  if (pending >= 0 && !same_field) {
    // A button's action, a list's change callback and Esc all see what the user typed.
    pending_field_ = -1;
    Feed(Operation::kLeaveControl, pending, 0, {});
    if (page_.Ended()) return "page " + page_.Template().key + " has ended";
  }
  return Feed(operation, id, pos, text);
}

EventError InputDispatch::Feed(Operation operation, int id, std::size_t pos,
                               std::string_view text) {
  current_ = DescribeOperation(operation, id, pos);
  EventError error;
  switch (operation) {
    case Operation::kClick:
      error = feed_.Click(page_, id);
      break;
    case Operation::kToggle:
      error = feed_.Toggle(page_, id);
      break;
    case Operation::kChooseOption:
      error = feed_.ChooseOption(page_, id);
      break;
    case Operation::kEditField:
      error = feed_.EditField(page_, id, text);
      if (error.empty()) pending_field_ = id;
      break;
    case Operation::kLeaveControl:
      if (id == pending_field_) pending_field_ = -1;
      error = feed_.LeaveControl(page_, id);
      break;
    case Operation::kClickItem:
      error = feed_.ClickItem(page_, id, pos);
      break;
    case Operation::kPickEntry:
      error = feed_.PickEntry(page_, id, pos);
      break;
    case Operation::kEscape:
      feed_.Escape(page_);
      break;
  }
  current_.clear();
  return error;
}

std::string InputDispatch::Current() const {
  return source_.empty() ? current_ : source_;
}

}  // namespace quillet

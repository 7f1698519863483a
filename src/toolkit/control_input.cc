/*
 * Turns a user input into a short text, an action word and the control's number, with the position
 * added for list items and combo entries.
 */
#include "toolkit/control_input.h"

namespace quillet {

std::string DescribeInput(const ControlInput& input) {
  using Kind = ControlInput::Kind;
  const std::string id = std::to_string(input.id);
  switch (input.kind) {
    case Kind::kClick:
      return "click " + id;
    case Kind::kToggle:
      return "check " + id;
    case Kind::kOption:
      return "option " + id;
    case Kind::kEdit:
      return "typing into " + id;
    case Kind::kLeave:
      return "leaving " + id;
    case Kind::kItem:
      return "select " + id + " #" + std::to_string(input.pos);
    case Kind::kPick:
      return "pick " + id + " #" + std::to_string(input.pos);
    case Kind::kEscape:
      return "esc";
  }
  // Reached only by a value outside the enumerators, since each of them returns above.
  return {};
}

}  // namespace quillet

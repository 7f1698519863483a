// One input of the user on a page's control, as a windowed display takes it from its widgets.
#pragma once

#include <cstddef>
#include <string>

namespace quillet {

/// A click, toggle, option, typed text, leaving of a field, list item, combo entry or Esc.
struct ControlInput {
  enum class Kind { kClick, kToggle, kOption, kEdit, kLeave, kItem, kPick, kEscape };
  Kind kind = Kind::kEscape;
  int id = 0;
  std::size_t pos = 0;    // list item or combo entry, 1-based
  std::string text = {};  // edited field text, host bytes
};

/// The input as the fault report names the event in progress ("click 515", "select 1542 #3").
std::string DescribeInput(const ControlInput& input);

}  // namespace quillet

// One input of the user on a page's control, in the terms every display shares: a display turns
// its native events (a click, a key, a widget's notification) into these, and the input
// dispatcher (input_dispatch.h) turns them into the page model's operations.
#pragma once

#include <cstddef>
#include <string>

namespace quillet {

/// A press (click, Space or Enter on a button, a mnemonic), typed text, the focus leaving a
/// control, a list item clicked, a combo entry picked, or Esc.
struct ControlInput {
  enum class Kind { kPress, kEdit, kLeave, kItem, kPick, kEscape };
  Kind kind = Kind::kEscape;
  int id = 0;
  std::size_t pos = 0;    // list item or combo entry, 1-based
  std::string text = {};  // edited field text, host bytes
};

}  // namespace quillet

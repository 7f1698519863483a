// The mnemonic rule: what Alt and a caption's & letter reaches on a page. Every display that
// takes mnemonics itself follows it; each moves the focus as its own widgets need.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>

#include "toolkit/page.h"

namespace quillet {

/// True for the kinds of control that can take the focus: buttons, check boxes, options, text
/// fields, list boxes and combo boxes.
bool TakesFocus(ControlKind kind);

/// Where a mnemonic leads.
struct MnemonicTarget {
  std::size_t index = 0;  // the control, in the page's controls
  bool press = false;     // true: the control is pressed; false: it only takes the focus
};

/// The target of `letter` (lower case) on `page`: the first enabled control whose caption has
/// it as its mnemonic. A button, check box or option is its own target and is pressed; a static
/// text or group box hands the focus to the first control after it that `can_focus` accepts
/// (an index into the page's controls). Nothing when no control has the letter, when the first
/// one is of another kind, or when no control after a label can take the focus.
std::optional<MnemonicTarget> FindMnemonicTarget(const Page& page, char letter,
                                                 const std::function<bool(std::size_t)>& can_focus);

}  // namespace quillet

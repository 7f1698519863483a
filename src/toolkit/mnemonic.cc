// The mnemonic rule.
#include "toolkit/mnemonic.h"

#include "toolkit/shown_text.h"

namespace quillet {

bool TakesFocus(ControlKind kind) {
  switch (kind) {
    case ControlKind::kPushButton:
    case ControlKind::kPictureButton:
    case ControlKind::kCheckBox:
    case ControlKind::kOption:
    case ControlKind::kTextField:
    case ControlKind::kListBox:
    case ControlKind::kComboBox:
      return true;
    case ControlKind::kStatic:
    case ControlKind::kGroupBox:
    case ControlKind::kPicture:
      return false;
  }
  // Reached only by a value outside the enumerators listed above.
  return false;
}

std::optional<MnemonicTarget> FindMnemonicTarget(
    const Page& page, char letter, const std::function<bool(std::size_t)>& can_focus) {
  const std::vector<Control>& controls = page.Controls();
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const Control& control = controls[i];
    // A disabled control does not use up the letter: a later enabled one with the same mnemonic is
    // still found.
    if (!control.enabled || MnemonicOf(control.text) != letter) continue;
    switch (control.tmpl->kind) {
      case ControlKind::kPushButton:
      case ControlKind::kPictureButton:
      case ControlKind::kCheckBox:
      case ControlKind::kOption:
        return MnemonicTarget{i, true};
      case ControlKind::kStatic:
      case ControlKind::kGroupBox:
        // A label's letter takes the focus to the control after it.
        for (std::size_t next = i + 1; next < controls.size(); ++next) {
          // With a label at index 2, where can_focus refuses 3 and accepts 4, the result is {4,
          // false}.
          if (can_focus(next)) return MnemonicTarget{next, false};
        }
        // The first match decides: a later button with the same letter is not tried, even though
        // this label leads nowhere.
        return std::nullopt;
      default:
        return std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace quillet

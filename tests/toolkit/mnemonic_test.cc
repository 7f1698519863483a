// The mnemonic rule on the initial options page: which control a letter reaches, and whether
// it is pressed or only takes the focus.
#include "toolkit/mnemonic.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quillet {
namespace {

struct MnemonicCase {
  char letter;
  std::optional<int> target;  // the id of the control reached; nothing when none is
  bool press;
};

TEST(MnemonicTarget, WhatEachLetterReaches) {
  Page page("4754");
  std::string name;
  bool recurse = false;
  int os = 0;
  page.AttachStatic(4771, "Make-file n&ame");
  page.AttachStatic(4772, "Start &in");
  page.AttachTextField(4755, name, 8);
  page.AttachCheckBox(4758, recurse);
  page.AttachOptionGroup({4760, 4761, 4762}, os);
  page.AttachButton(106, [] {});
  page.AttachButton(105, [] {});
  page.RunInit();
  // The start path field (4756) and its folder button (4757) are not attached: the display's
  // focus rule here takes only attached controls, so the label before them reaches the check box.
  const auto can_focus = [&page](std::size_t index) {
    const Control& control = page.Controls()[index];
    return control.attached && control.enabled && TakesFocus(control.tmpl->kind);
  };
  const MnemonicCase cases[] = {
      {'n', 106, true},            // a push button is pressed
      {'w', 4760, true},           // an option is chosen
      {'c', 105, true},            // "Use &C4W" is disabled: the enabled "&Cancel" after it counts
      {'f', std::nullopt, false},  // only the disabled "Use &Fwh" has it
      {'a', 4755, false},          // a label hands the focus to the field after it
      {'i', 4758, false},          // ... skipping what the display cannot focus
      {'q', std::nullopt, false},
  };
  for (const MnemonicCase& c : cases) {
    SCOPED_TRACE(std::string("letter ") + c.letter);
    const std::optional<MnemonicTarget> target = FindMnemonicTarget(page, c.letter, can_focus);
    ASSERT_EQ(target.has_value(), c.target.has_value());
    if (!target) continue;
    EXPECT_EQ(page.Controls()[target->index].tmpl->id, *c.target);
    EXPECT_EQ(target->press, c.press);
  }
}

}  // namespace
}  // namespace quillet

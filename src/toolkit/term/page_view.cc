// One page on the terminal: layout and focus.
#include "toolkit/term/page_view.h"

#include <curses.h>

#include <algorithm>
#include <vector>

#include "toolkit/term/page_layout.h"

namespace quillet {
namespace {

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
    default:
      return false;
  }
}

}  // namespace

// Slots stand in the order of the page's controls, so slot and control indexes are
// interchangeable. The slots must exist before Layout, which measures and places each one.
PageView::PageView(Page& page, EventFeed& feed) : page_(page), feed_(feed) {
  const std::vector<Control>& controls = page.Controls();
  slots_.resize(controls.size());
  for (std::size_t i = 0; i < controls.size(); ++i) {
    slots_[i].index = i;
    if (controls[i].tmpl->kind == ControlKind::kPicture && !controls[i].picture.empty()) {
      picture_ = ReadBmpFile(controls[i].picture);
    }
  }
  Layout();
  FocusFirst();
}

void PageView::Layout() {
  too_small_ = !ScreenLargeEnough(LINES, COLS);
  std::vector<int> widest;
  widest.reserve(slots_.size());
  for (Slot& slot : slots_) widest.push_back(WidestItemOf(slot));
  const PageLayout layout = LayOutPage(page_, widest, LINES, COLS);
  frame_ = layout.frame;
  for (std::size_t i = 0; i < slots_.size(); ++i) slots_[i].rect = layout.rects[i];
}

int PageView::WidestItemOf(Slot& slot) const {
  const Control& control = ControlOf(slot);
  const std::size_t items = control.items.Len();
  // Items count from 1, so an empty list has no first item to point at and is keyed by null.
  const std::string* first = items > 0 ? &control.items.At(1) : nullptr;
  if (items != slot.measured_items || first != slot.measured_first) {
    slot.widest = WidestItem(control);
    slot.measured_items = items;
    slot.measured_first = first;
  }
  return slot.widest;
}

// Looser than TabStop: an option that is not its group's chosen one still passes.
bool PageView::Focusable(std::size_t slot) const {
  const Control& control = ControlOf(slots_[slot]);
  return control.enabled && TakesFocus(control.tmpl->kind);
}

bool PageView::TabStop(std::size_t slot) const {
  if (!Focusable(slot)) return false;
  const Control& control = ControlOf(slots_[slot]);
  if (control.tmpl->kind != ControlKind::kOption || control.choice == nullptr) return true;
  // An option group is one stop: its chosen option, or its first where none is chosen.
  if (*control.choice == control.option_number) return true;
  // With options 1 to 3 and a choice of 2, only option 2 is a stop. With a choice of 0 nothing
  // matches here and option 1 is the stop. The shared `choice` pointer is what makes options a
  // group.
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    const Control& other = ControlOf(slots_[i]);
    if (other.choice == control.choice && *other.choice == other.option_number) return false;
  }
  return control.option_number == 1;
}

void PageView::FocusFirst() {
  has_focus_ = false;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (TabStop(i)) {
      focus_ = i;
      has_focus_ = true;
      return;
    }
  }
}

void PageView::FixFocus() {
  // Asks Focusable, not TabStop: an arrow key focuses an option before pressing it, and TabStop
  // would send the focus back to the option still chosen.
  if (has_focus_ && Focusable(focus_)) return;
  // The focused control was switched off: the next one takes the keys.
  const std::size_t from = has_focus_ ? focus_ : 0;
  // Counting up to the size itself tries the starting slot last: from slot 1 of 3 the order is 2,
  // 0, 1.
  for (std::size_t step = 1; step <= slots_.size(); ++step) {
    const std::size_t i = (from + step) % slots_.size();
    if (TabStop(i)) {
      focus_ = i;
      has_focus_ = true;
      return;
    }
  }
  has_focus_ = false;
}

void PageView::FocusOn(std::size_t slot) {
  if (has_focus_ && focus_ == slot) return;
  if (has_focus_) {
    // Leaving a control writes a field back and re-evaluates the rules.
    Slot& left = slots_[focus_];
    left.open = false;
    const Control& control = ControlOf(left);
    if (control.attached && control.tmpl->id >= 0 && control.enabled) {
      feed_.LeaveControl(page_, control.tmpl->id);
    }
  }
  // Set only after the old control is left, since the rules run there may disable the target;
  // FixFocus then moves on from it.
  focus_ = slot;
  has_focus_ = true;
  if (!page_.Ended()) FixFocus();
}

void PageView::MoveFocus(int step) {
  const std::size_t count = slots_.size();
  // Without a focus, forward starts its search at slot 0 and backward at the last slot.
  const std::size_t from = has_focus_ ? focus_ : (step > 0 ? count - 1 : 0);
  for (std::size_t n = 1; n <= count; ++n) {
    // Adding `count - n` steps back without an unsigned value going below zero: from 1 of 5, the
    // first tries are 0, then 4.
    const std::size_t i = (from + (step > 0 ? n : count - n)) % count;
    if (TabStop(i)) {
      FocusOn(i);
      return;
    }
  }
}

// Run after input that may have disabled the focused control; an ended page keeps its focus as it
// was.
void PageView::AfterEvent() {
  if (!page_.Ended()) FixFocus();
}

}  // namespace quillet

// One page on the terminal: mouse presses and the wheel turned into page input.
#include "toolkit/term/cell_text.h"
#include "toolkit/term/page_view.h"

namespace quillet {

void PageView::TakeMouse(const Key& key) {
  // An open drop-down list lies over the page and takes the press first.
  if (has_focus_ && slots_[focus_].open) {
    Slot& combo = slots_[focus_];
    const CellRect list = ComboListRect(combo);
    if (list.Contains(key.row, key.col) && key.wheel == 0) {
      const std::size_t entry = combo.first + static_cast<std::size_t>(key.row - list.row);
      combo.open = false;
      if (entry < ControlOf(combo).items.Len()) {
        Feed({ControlInput::Kind::kPick, IdOf(combo), entry + 1});
        AfterEvent();
      }
      return;
    }
    combo.open = false;
  }
  // The innermost control under the press: a control inside a group box, not the box.
  std::size_t hit = slots_.size();
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (!slots_[i].rect.Contains(key.row, key.col)) continue;
    if (!Focusable(i)) continue;
    hit = i;
  }
  if (hit == slots_.size()) return;
  Slot& slot = slots_[hit];
  const ControlKind kind = ControlOf(slot).tmpl->kind;
  if (key.wheel != 0) {
    if (kind == ControlKind::kListBox)
      MoveListCaret(slot, static_cast<long>(slot.caret) + 3L * key.wheel);
    return;
  }
  FocusOn(hit);
  if (page_.Ended() || focus_ != hit) return;
  switch (kind) {
    case ControlKind::kListBox: {
      const std::size_t item = slot.first + static_cast<std::size_t>(key.row - slot.rect.row);
      if (item < ControlOf(slot).items.Len()) {
        slot.caret = item;
        Feed({ControlInput::Kind::kItem, IdOf(slot), item + 1});
        AfterEvent();
      }
      return;
    }
    case ControlKind::kComboBox:
      slot.open = ControlOf(slot).items.Len() > 0;
      if (slot.open) {
        const int position = ControlOf(slot).position ? *ControlOf(slot).position : 0;
        slot.caret = position > 0 ? static_cast<std::size_t>(position) - 1 : 0;
      }
      return;
    case ControlKind::kTextField: {
      // The caret goes to the glyph pressed.
      const std::string& field = ControlOf(slot).field;
      int cell = 0;
      const int wanted = key.col - slot.rect.col;
      std::size_t glyph = 0;
      slot.caret = field.size();
      for (const Glyph& shown : Glyphs(field)) {
        if (glyph++ < slot.first) continue;
        if (cell + shown.cells > wanted) {
          slot.caret = shown.byte;
          break;
        }
        cell += shown.cells;
      }
      return;
    }
    default:
      Press(slot);
      return;
  }
}

}  // namespace quillet

// One page on the terminal: keys and mouse presses turned into page events.
#include <algorithm>

#include "toolkit/mnemonic.h"
#include "toolkit/term/cell_text.h"
#include "toolkit/term/page_view.h"

namespace quillet {
namespace {

using Kind = Key::Kind;
using Input = ControlInput::Kind;

// The byte position of the glyph before `caret` in `text`.
std::size_t GlyphBefore(const std::string& text, std::size_t caret) {
  std::size_t before = 0;
  for (const Glyph& glyph : Glyphs(text)) {
    // With "aéb" the glyphs start at bytes 0, 1 and 3, so a caret at 3 gives 1. At caret 0 the
    // loop stops at once and the result stays 0.
    if (glyph.byte >= caret) break;
    before = glyph.byte;
  }
  return before;
}

// The byte position after the glyph at `caret` in `text`.
std::size_t GlyphAfter(const std::string& text, std::size_t caret) {
  for (const Glyph& glyph : Glyphs(text)) {
    // In "aéb" a caret at 1 gives 1 + 2 = 3, past both bytes of the "é". A caret at the end
    // matches no glyph and falls through to the text's size.
    if (glyph.byte >= caret) return glyph.byte + glyph.bytes;
  }
  return text.size();
}

// The end of a field's text without its padding.
std::size_t TextEnd(const std::string& field) {
  const std::size_t last = field.find_last_not_of(' ');
  // "ab   " gives 2; an empty or all-blank field gives 0.
  return last == std::string::npos ? 0 : last + 1;
}

}  // namespace

void PageView::Take(const Key& key) {
  if (page_.Ended()) return;
  switch (key.kind) {
    case Kind::kEscape:
    case Kind::kBreak:
      if (has_focus_ && slots_[focus_].open) {
        slots_[focus_].open = false;  // Esc first closes an open drop-down list
        return;
      }
      Feed({Input::kEscape});
      return;
    default:
      break;
  }
  if (too_small_) return;
  switch (key.kind) {
    case Kind::kTab:
      MoveFocus(1);
      return;
    case Kind::kBackTab:
      MoveFocus(-1);
      return;
    case Kind::kAlt:
      TakeMnemonic(key.letter);
      return;
    case Kind::kMouse:
      TakeMouse(key);
      return;
    default:
      break;
  }
  if (has_focus_) TakeFocused(key);
}

// The four kinds with key handling of their own return from the switch. Buttons, check boxes and
// the rest share the code below it, where the arrows walk the focus as Tab and Shift-Tab do.
void PageView::TakeFocused(const Key& key) {
  Slot& slot = slots_[focus_];
  const ControlKind kind = ControlOf(slot).tmpl->kind;
  switch (kind) {
    case ControlKind::kTextField:
      TakeField(slot, key);
      return;
    case ControlKind::kListBox:
      TakeList(slot, key);
      return;
    case ControlKind::kComboBox:
      TakeCombo(slot, key);
      return;
    case ControlKind::kOption:
      TakeOption(slot, key);
      return;
    default:
      break;
  }
  const bool space = key.kind == Kind::kChar && key.text == " ";
  if (key.kind == Kind::kEnter) {
    // Enter presses a push button; elsewhere it moves the focus on.
    if (kind == ControlKind::kPushButton || kind == ControlKind::kPictureButton) {
      Press(slot);
    } else {
      MoveFocus(1);
    }
  } else if (space) {
    Press(slot);
  } else if (key.kind == Kind::kDown || key.kind == Kind::kRight) {
    MoveFocus(1);
  } else if (key.kind == Kind::kUp || key.kind == Kind::kLeft) {
    MoveFocus(-1);
  }
}

void PageView::Press(Slot& slot) {
  // The input dispatcher makes the press a click, a toggle or a choice, as the control's kind is.
  Feed({Input::kPress, IdOf(slot)});
  AfterEvent();
}

void PageView::Feed(ControlInput input) {
  // Input the page refuses (a control it has just disabled) is dropped.
  input_.Take(input);
}

// Space chooses the option, Enter moves on, and the arrows move the focus within the group and
// choose the option they land on.
void PageView::TakeOption(Slot& slot, const Key& key) {
  const Control& control = ControlOf(slot);
  const bool back = key.kind == Kind::kUp || key.kind == Kind::kLeft;
  const bool ahead = key.kind == Kind::kDown || key.kind == Kind::kRight;
  if (key.kind == Kind::kEnter) {
    MoveFocus(1);
    return;
  }
  if (key.kind == Kind::kChar && key.text == " ") {
    Press(slot);
    return;
  }
  if (!back && !ahead) return;
  // The arrows follow the group's options as the screen shows them, top to bottom.
  std::vector<std::size_t> group;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    const Control& other = ControlOf(slots_[i]);
    // Options with the same `choice` make up one group; those that cannot take the focus are left
    // out, so the arrows skip them.
    if (other.tmpl->kind == ControlKind::kOption && other.choice == control.choice &&
        Focusable(i)) {
      group.push_back(i);
    }
  }
  // Sorts by row, then by column: options at (2,10), (3,1) and (2,1) are visited as (2,1), (2,10),
  // (3,1). Options at the same place keep their slot order.
  std::stable_sort(group.begin(), group.end(), [this](std::size_t a, std::size_t b) {
    const CellRect& ra = slots_[a].rect;
    const CellRect& rb = slots_[b].rect;
    return ra.row != rb.row ? ra.row < rb.row : ra.col < rb.col;
  });
  const auto at = std::find(group.begin(), group.end(), focus_);
  if (at == group.end()) return;
  const std::size_t pos = static_cast<std::size_t>(at - group.begin());
  // Wraps at both ends. The group's size is added before subtracting because the positions are
  // unsigned: in a group of three, back from 0 is (0 + 3 - 1) % 3 = 2.
  const std::size_t next =
      ahead ? (pos + 1) % group.size() : (pos + group.size() - 1) % group.size();
  FocusOn(group[next]);
  // Checked again after the focus change: the press goes ahead only on a page still running whose
  // focus did land on the chosen option.
  if (page_.Ended() || focus_ != group[next]) return;
  Press(slots_[group[next]]);
}

void PageView::EditField(Slot& slot, std::string text, std::size_t caret) {
  if (!input_.Take({Input::kEdit, IdOf(slot), 0, std::move(text)}).empty()) return;
  // The model cuts or pads the text to the field's width.
  slot.caret = std::min(caret, ControlOf(slot).field.size());
}

void PageView::TakeField(Slot& slot, const Key& key) {
  const std::string& field = ControlOf(slot).field;
  // The field may have become shorter since the caret was set, so the editing below works from a
  // clamped copy, which keeps the substr calls in range.
  std::size_t caret = std::min(slot.caret, field.size());
  switch (key.kind) {
    case Kind::kEnter:
    case Kind::kDown:
      MoveFocus(1);
      return;
    case Kind::kUp:
      MoveFocus(-1);
      return;
    case Kind::kLeft:
      slot.caret = GlyphBefore(field, caret);
      return;
    case Kind::kRight:
      slot.caret = std::min(GlyphAfter(field, caret), field.size());
      return;
    case Kind::kHome:
      slot.caret = 0;
      return;
    case Kind::kEnd:
      // Goes behind the last character that is not a space, not to the field's full width: in "ab
      // " the caret lands on 2.
      slot.caret = TextEnd(field);
      return;
    case Kind::kBackspace: {
      if (caret == 0) return;
      const std::size_t from = GlyphBefore(field, caret);
      // Cuts out the whole glyph before the caret, however many bytes it has: "abc  " with the
      // caret at 2 becomes "ac  " with the caret at 1, and the model pads it again.
      EditField(slot, field.substr(0, from) + field.substr(caret), from);
      return;
    }
    case Kind::kDelete: {
      const std::size_t to = GlyphAfter(field, caret);
      if (caret >= field.size()) return;
      EditField(slot, field.substr(0, caret) + field.substr(to), caret);
      return;
    }
    case Kind::kChar: {
      // Typing inserts at the caret; the field keeps its width, so the padding at its end
      // gives way (and a full field loses its last character).
      if (caret >= field.size()) return;
      // In a field five wide, "ab   " with the caret at 1 and "x" typed gives "axb   ", which is
      // cut back to "axb  ". The caret advances by the bytes typed, 2 for an "é".
      EditField(slot, field.substr(0, caret) + key.text + field.substr(caret),
                caret + key.text.size());
      return;
    }
    default:
      return;
  }
}

// Takes a signed target so that callers may overshoot either way: with 5 items, -3 becomes 0 and 9
// becomes 4. The early return for an empty list also keeps the upper bound from falling below the
// lower one, which std::clamp does not allow.
void PageView::MoveListCaret(Slot& slot, long target) {
  const long count = static_cast<long>(ControlOf(slot).items.Len());
  if (count == 0) return;
  slot.caret = static_cast<std::size_t>(std::clamp(target, 0L, count - 1));
}

void PageView::TakeList(Slot& slot, const Key& key) {
  const long caret = static_cast<long>(slot.caret);
  const long page = std::max(1, ListRows(slot) - 1);
  switch (key.kind) {
    case Kind::kEnter:
      MoveFocus(1);
      return;
    case Kind::kUp:
      MoveListCaret(slot, caret - 1);
      return;
    case Kind::kDown:
      MoveListCaret(slot, caret + 1);
      return;
    case Kind::kPageUp:
      MoveListCaret(slot, caret - page);
      return;
    case Kind::kPageDown:
      MoveListCaret(slot, caret + page);
      return;
    case Kind::kHome:
      MoveListCaret(slot, 0);
      return;
    case Kind::kEnd:
      MoveListCaret(slot, static_cast<long>(ControlOf(slot).items.Len()) - 1);
      return;
    case Kind::kLeft:
      slot.shift = std::max(0, slot.shift - 4);
      return;
    case Kind::kRight: {
      // No further than the widest of the rows in sight needs.
      const Control& box = ControlOf(slot);
      int widest = 0;
      const std::size_t end =
          std::min(box.items.Len(), slot.first + static_cast<std::size_t>(ListRows(slot)));
      for (std::size_t item = slot.first; item < end; ++item) {
        widest = std::max(widest, CellWidth(box.items.At(item + 1)));
      }
      slot.shift = std::min(slot.shift + 4, std::max(0, widest - slot.rect.cols));
      return;
    }
    case Kind::kChar:
      // Space toggles the item at the caret, as a click on it does.
      if (key.text == " " && slot.caret < ControlOf(slot).items.Len()) {
        Feed({Input::kItem, IdOf(slot), slot.caret + 1});
        AfterEvent();
      }
      return;
    default:
      return;
  }
}

void PageView::TakeCombo(Slot& slot, const Key& key) {
  const Control& combo = ControlOf(slot);
  const std::size_t count = combo.items.Len();
  const std::size_t shown = combo.position != nullptr && *combo.position > 0
                                ? static_cast<std::size_t>(*combo.position) - 1
                                : 0;
  const bool space = key.kind == Kind::kChar && key.text == " ";
  if (!slot.open) {
    if (key.kind == Kind::kOpen || space) {
      slot.open = count > 0;
      slot.caret = std::min(shown, count == 0 ? 0 : count - 1);
    } else if (key.kind == Kind::kEnter) {
      MoveFocus(1);
    } else if ((key.kind == Kind::kDown || key.kind == Kind::kUp) && count > 0) {
      // A closed drop-down list steps through its entries, each one picked.
      const bool none = combo.position == nullptr || *combo.position < 1;
      std::size_t pick = none ? 0 : shown;
      if (!none)
        pick = key.kind == Kind::kDown ? std::min(pick + 1, count - 1) : pick == 0 ? 0 : pick - 1;
      Feed({Input::kPick, IdOf(slot), pick + 1});
      AfterEvent();
    }
    return;
  }
  const long page = std::max(1, ComboListRect(slot).rows - 1);
  const long caret = static_cast<long>(slot.caret);
  switch (key.kind) {
    case Kind::kUp:
      slot.caret = static_cast<std::size_t>(std::max(0L, caret - 1));
      return;
    case Kind::kDown:
      slot.caret = std::min(slot.caret + 1, count - 1);
      return;
    case Kind::kPageUp:
      slot.caret = static_cast<std::size_t>(std::max(0L, caret - page));
      return;
    case Kind::kPageDown:
      slot.caret = std::min(slot.caret + static_cast<std::size_t>(page), count - 1);
      return;
    case Kind::kHome:
      slot.caret = 0;
      return;
    case Kind::kEnd:
      slot.caret = count - 1;
      return;
    case Kind::kEnter:
    case Kind::kOpen:
      slot.open = false;
      Feed({Input::kPick, IdOf(slot), slot.caret + 1});
      AfterEvent();
      return;
    default:
      return;
  }
}

bool PageView::TakeMnemonic(char letter) {
  const std::optional<MnemonicTarget> target =
      FindMnemonicTarget(page_, letter, [this](std::size_t index) { return TabStop(index); });
  if (!target) return false;
  // The focus goes first, so that the control left writes its field back.
  FocusOn(target->index);
  if (target->press && !page_.Ended() && focus_ == target->index) Press(slots_[target->index]);
  return true;
}

}  // namespace quillet

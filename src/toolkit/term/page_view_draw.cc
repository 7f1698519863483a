// One page on the terminal: drawing what the model holds.
#include <curses.h>

#include <algorithm>

#include "toolkit/term/cell_text.h"
#include "toolkit/term/drawing.h"
#include "toolkit/term/half_blocks.h"
#include "toolkit/term/page_view.h"

namespace quillet {

// Paints a page from the model's present state, layer by layer: the cleared frame, the group
// boxes, the other controls, an open drop-down list, and last the cursor. Before a control is
// drawn its slot is scrolled, so the drawing methods can take the slot's first row or glyph as
// settled and leave the slot unchanged. On a screen too small a request for more room replaces all
// of this. Nothing here calls refresh(), so the result shows only once other code refreshes the
// screen.
void PageView::Draw(bool focused) {
  if (too_small_) {
    erase();
    const std::string text = "Please make the terminal at least " + std::to_string(kMinScreenCols) +
                             "x" + std::to_string(kMinScreenRows) + " (it is " +
                             std::to_string(COLS) + "x" + std::to_string(LINES) + ").";
    const int cells = std::min(COLS, CellWidth(text));
    PutText(LINES / 2, std::max(0, (COLS - cells) / 2), text, COLS, A_NORMAL);
    curs_set(0);
    return;
  }
  // Only the page's own rectangle is cleared, so whatever was drawn around it stays.
  ClearRect(frame_);
  DrawFrame(frame_);
  DrawFrameTitle(frame_, page_.Title(), A_BOLD);
  // Group boxes first: a control near a box's border is drawn over it, never under it.
  for (const Slot& slot : slots_) {
    if (ControlOf(slot).tmpl->kind == ControlKind::kGroupBox) DrawGroupBox(slot);
  }
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (ControlOf(slots_[i]).tmpl->kind == ControlKind::kGroupBox) continue;
    // The items or the text may have changed since the last draw, so the scroll position is
    // settled anew each time.
    ScrollIntoView(slots_[i]);
    DrawSlot(slots_[i], focused && has_focus_ && i == focus_);
  }
  // An open drop-down list lies over everything else.
  if (focused && has_focus_ && slots_[focus_].open) DrawComboList(slots_[focus_]);
  if (focused) {
    // This comes last because every piece of text drawn moves the curses cursor. A page without
    // the keys leaves the cursor alone.
    PlaceCursor();
  }
}

// Shows the cursor only in a focused text field. The caret is a byte position, so the cells of the
// glyphs from the first one shown up to the caret are added up: with one-byte, one-cell glyphs,
// first 2 and caret 5 give column 3 of the field.
void PageView::PlaceCursor() {
  if (!has_focus_ || ControlOf(slots_[focus_]).tmpl->kind != ControlKind::kTextField) {
    curs_set(0);
    return;
  }
  const Slot& slot = slots_[focus_];
  int cell = 0;
  std::size_t glyph = 0;
  for (const Glyph& shown : Glyphs(ControlOf(slot).field)) {
    if (shown.byte >= slot.caret) break;
    if (glyph++ >= slot.first) cell += shown.cells;
  }
  move(slot.rect.row, slot.rect.col + std::min(cell, slot.rect.cols - 1));
  curs_set(1);
}

// Moves a slot's first row or glyph no further than needed to keep its caret visible. Controls
// other than lists, open combo boxes and text fields have nothing to scroll.
void PageView::ScrollIntoView(Slot& slot) {
  const Control& control = ControlOf(slot);
  switch (control.tmpl->kind) {
    case ControlKind::kListBox: {
      const std::size_t count = control.items.Len();
      const std::size_t rows = static_cast<std::size_t>(ListRows(slot));
      if (count == 0) {
        slot.caret = slot.first = 0;
        return;
      }
      // The list may have become shorter than the caret's old position.
      slot.caret = std::min(slot.caret, count - 1);
      if (slot.caret < slot.first) slot.first = slot.caret;
      // With 5 rows, first 0 and caret 7, first becomes 3 and the rows show items 3 to 7.
      if (slot.caret >= slot.first + rows) slot.first = slot.caret + 1 - rows;
      // Keeps the last page full after the list shrinks or the box grows: 8 items in 5 rows never
      // start later than item 3.
      slot.first = std::min(slot.first, count > rows ? count - rows : 0);
      return;
    }
    case ControlKind::kComboBox: {
      if (!slot.open) return;
      const std::size_t rows = static_cast<std::size_t>(ComboListRect(slot).rows);
      if (slot.caret < slot.first) slot.first = slot.caret;
      if (slot.caret >= slot.first + rows) slot.first = slot.caret + 1 - rows;
      return;
    }
    case ControlKind::kTextField: {
      const std::vector<Glyph> glyphs = Glyphs(control.field);
      // It ends up equal to the number of glyphs when the caret stands after the last one.
      std::size_t at = 0;  // the glyph the caret stands on
      while (at < glyphs.size() && glyphs[at].byte < slot.caret) ++at;
      if (at < slot.first) slot.first = at;
      // The loop below scrolls until this is less than the field's width, which leaves a cell for
      // the cursor. In 10 columns, a caret after 10 one-cell glyphs moves first to 1, and the
      // cursor takes the last column.
      const auto cells_to_caret = [&] {
        int cells = 0;
        for (std::size_t i = slot.first; i < at; ++i) cells += glyphs[i].cells;
        return cells;
      };
      while (slot.first < at && cells_to_caret() >= slot.rect.cols) ++slot.first;
      return;
    }
    default:
      return;
  }
}

void PageView::DrawSlot(const Slot& slot, bool focused) {
  switch (ControlOf(slot).tmpl->kind) {
    case ControlKind::kStatic:
      DrawStatic(slot);
      break;
    case ControlKind::kGroupBox:
      DrawGroupBox(slot);
      break;
    case ControlKind::kPushButton:
    case ControlKind::kPictureButton:
      DrawButton(slot, focused);
      break;
    case ControlKind::kCheckBox: {
      const Control& box = ControlOf(slot);
      DrawMark(slot, focused, "[x] ", "[ ] ", box.check != nullptr && *box.check);
      break;
    }
    case ControlKind::kOption: {
      const Control& option = ControlOf(slot);
      // The options of a group point to the same choice, so the one whose number equals it is
      // marked; without a choice none is.
      DrawMark(slot, focused, "(*) ", "( ) ",
               option.choice != nullptr && *option.choice == option.option_number);
      break;
    }
    case ControlKind::kTextField:
      DrawField(slot, focused);
      break;
    case ControlKind::kListBox:
      DrawList(slot, focused);
      break;
    case ControlKind::kComboBox:
      DrawCombo(slot, focused);
      break;
    case ControlKind::kPicture:
      DrawPicture(slot);
      break;
  }
}

void PageView::DrawStatic(const Slot& slot) {
  const Control& control = ControlOf(slot);
  const CellRect& rect = slot.rect;
  const attr_t attr = control.enabled ? A_NORMAL : TerminalScreen::Attr(Style::kDisabled);
  std::vector<std::string> lines;
  // Centred text is wrapped as well; other text shows only its first line, up to the first line
  // break.
  if (control.tmpl->wraps || control.tmpl->centred) {
    lines = WrapToCells(control.text, rect.cols);
  } else {
    lines.push_back(control.text.substr(0, control.text.find('\n')));
  }
  for (int i = 0; i < rect.rows && i < static_cast<int>(lines.size()); ++i) {
    const Caption caption = CaptionOf(lines[static_cast<std::size_t>(i)]);
    // Capping the width keeps a centred line that is too long from starting left of its rectangle.
    const int cells = std::min(rect.cols, CellWidth(caption.text));
    const int col = control.tmpl->centred ? rect.col + (rect.cols - cells) / 2 : rect.col;
    PutText(rect.row + i, col, caption.text, rect.cols, attr, 0, caption.mnemonic_cell);
  }
}

void PageView::DrawGroupBox(const Slot& slot) {
  DrawFrame(slot.rect);
  const Caption caption = CaptionOf(ControlOf(slot).text);
  DrawFrameTitle(slot.rect, caption.text, A_NORMAL, slot.rect.col + 1, caption.mnemonic_cell);
}

void PageView::DrawButton(const Slot& slot, bool focused) {
  const Control& control = ControlOf(slot);
  const CellRect& rect = slot.rect;
  const bool picture = control.tmpl->kind == ControlKind::kPictureButton;
  const Caption caption = CaptionOf(picture ? "..." : control.text);
  attr_t attr = focused ? TerminalScreen::Attr(Style::kFocus) : A_NORMAL;
  // Being disabled overrides the focus style.
  if (!control.enabled) attr = TerminalScreen::Attr(Style::kDisabled);
  const int text_cells = CellWidth(caption.text);
  // "[ label ]" where there is room, "[label]" where less, the label alone where less still.
  int pad = 2;
  // A label of 6 cells gets two cells a side in 10 columns, one in 8 or 9, and none in 7 or fewer,
  // where it loses its brackets. Layout asks for the label plus 2 for push buttons, so the
  // brackets go only where the page had no room to widen them.
  if (text_cells + 4 > rect.cols) pad = text_cells + 2 <= rect.cols ? 1 : 0;
  const int label_cells = std::min(text_cells, rect.cols - 2 * pad);
  const int width = label_cells + 2 * pad;
  const int col = rect.col + (rect.cols - width) / 2;
  // The fill comes first, since it would wipe out the brackets and the label.
  FillRow(rect.row, col, width, attr);
  if (pad > 0) {
    attrset(attr);
    mvaddch(rect.row, col, '[');
    mvaddch(rect.row, col + width - 1, ']');
    attrset(A_NORMAL);
  }
  PutText(rect.row, col + pad, caption.text, label_cells, attr, 0,
          control.enabled ? caption.mnemonic_cell : -1);
}

// Draws a check box or an option: the mark, then the caption starting after the cells the mark
// took. Focus highlights the caption alone.
void PageView::DrawMark(const Slot& slot, bool focused, const char* on, const char* off,
                        bool is_on) {
  const Control& control = ControlOf(slot);
  const CellRect& rect = slot.rect;
  const attr_t attr = control.enabled ? A_NORMAL : TerminalScreen::Attr(Style::kDisabled);
  const int mark = PutText(rect.row, rect.col, is_on ? on : off, rect.cols, attr);
  const Caption caption = CaptionOf(control.text);
  const attr_t label = focused ? TerminalScreen::Attr(Style::kFocus) : attr;
  PutText(rect.row, rect.col + mark, caption.text, rect.cols - mark, label, 0,
          control.enabled ? caption.mnemonic_cell : -1);
}

void PageView::DrawField(const Slot& slot, bool focused) {
  const Control& control = ControlOf(slot);
  const CellRect& rect = slot.rect;
  attr_t attr = TerminalScreen::Attr(Style::kField);
  if (!control.enabled) attr |= TerminalScreen::Attr(Style::kDisabled);
  if (focused) attr |= A_BOLD;
  FillRow(rect.row, rect.col, rect.cols, attr);
  // PutText skips cells, while the slot counts glyphs: with first 2 and leading glyphs of 1 and 2
  // cells, skip is 3.
  int skip = 0;
  std::size_t glyph = 0;
  for (const Glyph& shown : Glyphs(control.field)) {
    if (glyph++ >= slot.first) break;
    skip += shown.cells;
  }
  PutText(rect.row, rect.col, control.field, rect.cols, attr, skip);
}

// At least one row, because with none ScrollIntoView would put the first row past the caret.
int PageView::ListRows(const Slot& slot) const {
  return std::max(1, slot.rect.rows);
}

// Rows past the last item are still filled, so the box keeps its ground down to its lower edge.
// Selection sets the row's style and the caret adds underline and bold, so both can be seen on one
// row.
void PageView::DrawList(const Slot& slot, bool focused) {
  const Control& box = ControlOf(slot);
  const CellRect& rect = slot.rect;
  const attr_t ground =
      TerminalScreen::Attr(box.enabled ? Style::kListGround : Style::kListDisabled);
  const std::size_t count = box.items.Len();
  for (int row = 0; row < rect.rows; ++row) {
    // Items are counted from 0 here but from 1 by At(), hence the + 1 below.
    const std::size_t item = slot.first + static_cast<std::size_t>(row);
    attr_t attr = ground;
    if (item < count && box.enabled && item < box.selected.size() && box.selected[item]) {
      attr = TerminalScreen::Attr(Style::kListSelected);
    }
    if (focused && item == slot.caret && item < count) attr |= A_UNDERLINE | A_BOLD;
    FillRow(rect.row + row, rect.col, rect.cols, attr);
    if (item < count)
      PutText(rect.row + row, rect.col, box.items.At(item + 1), rect.cols, attr, slot.shift);
  }
  // Where the box holds more than it shows, its right edge tells where the rows are.
  if (count > static_cast<std::size_t>(rect.rows) && rect.rows >= 2) {
    // Drawn after the rows, so that the arrows lie over the text; a box of one row has none, as
    // both would need the same cell. With 12 items in 5 rows, first 3 shows both arrows and first
    // 7 only the upper one.
    attrset(ground | A_BOLD);
    if (slot.first > 0) mvaddch(rect.row, rect.col + rect.cols - 1, ACS_UARROW);
    if (slot.first + static_cast<std::size_t>(rect.rows) < count) {
      mvaddch(rect.row + rect.rows - 1, rect.col + rect.cols - 1, ACS_DARROW);
    }
    attrset(A_NORMAL);
  }
}

// The control's height covers the closed field and its list, so the list starts one row lower and
// has one row less. It shrinks to the number of items and to the screen's bottom, but keeps one
// row even when empty: a height of 6 gives 3 rows for 3 items and 5 rows for 10. ScrollIntoView
// uses the same rectangle, so scrolling and drawing agree.
CellRect PageView::ComboListRect(const Slot& slot) const {
  const std::size_t count = ControlOf(slot).items.Len();
  CellRect list = slot.rect;
  list.row += 1;
  list.rows = std::max(1, std::min(slot.rect.rows - 1, static_cast<int>(count)));
  list.rows = std::max(1, std::min(list.rows, LINES - list.row));
  return list;
}

void PageView::DrawCombo(const Slot& slot, bool focused) {
  const Control& combo = ControlOf(slot);
  const CellRect& rect = slot.rect;
  attr_t attr = TerminalScreen::Attr(Style::kField);
  if (!combo.enabled) attr |= TerminalScreen::Attr(Style::kDisabled);
  if (focused) attr = TerminalScreen::Attr(Style::kFocus);
  FillRow(rect.row, rect.col, rect.cols, attr);
  // Positions count from 1; 0, no position or one past the end leaves the field blank.
  const int position = combo.position != nullptr ? *combo.position : 0;
  if (position >= 1 && static_cast<std::size_t>(position) <= combo.items.Len()) {
    // One column less than the field, since the arrow takes the last cell.
    PutText(rect.row, rect.col, combo.items.At(static_cast<std::size_t>(position)), rect.cols - 1,
            attr);
  }
  attrset(attr);
  mvaddch(rect.row, rect.col + rect.cols - 1, ACS_DARROW);
  attrset(A_NORMAL);
}

void PageView::DrawComboList(const Slot& slot) {
  const Control& combo = ControlOf(slot);
  const CellRect list = ComboListRect(slot);
  for (int row = 0; row < list.rows; ++row) {
    const std::size_t entry = slot.first + static_cast<std::size_t>(row);
    attr_t attr = TerminalScreen::Attr(Style::kListGround);
    // The highlight follows the slot's caret, not the position held by the model, which DrawCombo
    // shows in the field above.
    if (entry == slot.caret) attr = TerminalScreen::Attr(Style::kListSelected) | A_BOLD;
    FillRow(list.row + row, list.col, list.cols, attr);
    if (entry < combo.items.Len())
      PutText(list.row + row, list.col, combo.items.At(entry + 1), list.cols, attr);
  }
}

void PageView::DrawPicture(const Slot& slot) {
  // A missing picture leaves the area empty, as the windows do.
  if (!picture_.ok()) return;
  const CellRect& rect = slot.rect;
  // Without the colours for half blocks, an empty frame marks the picture's place.
  if (!TerminalScreen::HasPictureColours()) {
    DrawFrame(rect, A_NORMAL);
    return;
  }
  DrawHalfBlocks(picture_, rect);
}

}  // namespace quillet

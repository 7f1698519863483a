// One page on the terminal: its controls placed in cells, the focus, and what each control
// shows beyond the model (a field's caret, a list's caret and first row, an open drop-down
// list). Keys and mouse presses become page events through an EventFeed; after each the view
// draws what the model holds. The view decides nothing itself.
#pragma once

#include <cstddef>
#include <vector>

#include "toolkit/event_feed.h"
#include "toolkit/page.h"
#include "toolkit/term/bmp_image.h"
#include "toolkit/term/geometry.h"
#include "toolkit/term/screen.h"

namespace quillet {

class PageView {
 public:
  /// A view of `page` feeding its input through `feed`; lays it out for the screen now.
  PageView(Page& page, EventFeed& feed);

  /// Lays the page out again for the screen's present size.
  void Layout();
  /// Draws the whole page (or, on a screen too small, the request for a larger one) and puts
  /// the cursor where the focus is; `focused`: the page takes the keys now.
  void Draw(bool focused);
  /// Takes one key or mouse press (a resize is the display's: it lays every page out again).
  void Take(const Key& key);

 private:
  // What the view keeps of one control.
  struct Slot {
    std::size_t index = 0;  // position in the page's controls
    CellRect rect;
    std::size_t caret = 0;  // text field: byte position; list/combo: 0-based item
    std::size_t first = 0;  // text field: first glyph shown; list/combo list: first row
    int shift = 0;          // list box: columns scrolled to the left
    bool open = false;      // combo box: the drop-down list is open
    // List and combo box: the columns of the widest item, as measured for `measured_items`
    // items from `measured_first` on (measured again when the list is another).
    int widest = 0;
    std::size_t measured_items = 0;
    const std::string* measured_first = nullptr;
  };

  const Control& ControlOf(const Slot& slot) const { return page_.Controls()[slot.index]; }
  int IdOf(const Slot& slot) const { return ControlOf(slot).tmpl->id; }
  bool Focusable(std::size_t slot) const;
  bool TabStop(std::size_t slot) const;
  void FocusFirst();
  void FixFocus();
  void MoveFocus(int step);
  void FocusOn(std::size_t slot);
  void AfterEvent();
  int WidestItemOf(Slot& slot) const;

  // Input (page_view_input.cc).
  void TakeFocused(const Key& key);
  void TakeField(Slot& slot, const Key& key);
  void TakeList(Slot& slot, const Key& key);
  void TakeCombo(Slot& slot, const Key& key);
  void TakeOption(Slot& slot, const Key& key);
  void TakeMouse(const Key& key);
  bool TakeMnemonic(char letter);
  void Press(Slot& slot);
  void EditField(Slot& slot, std::string text, std::size_t caret);
  void MoveListCaret(Slot& slot, long target);

  // Drawing (page_view_draw.cc).
  void DrawSlot(const Slot& slot, bool focused);
  void DrawStatic(const Slot& slot);
  void DrawGroupBox(const Slot& slot);
  void DrawButton(const Slot& slot, bool focused);
  void DrawMark(const Slot& slot, bool focused, const char* on, const char* off, bool is_on);
  void DrawField(const Slot& slot, bool focused);
  void DrawList(const Slot& slot, bool focused);
  void DrawCombo(const Slot& slot, bool focused);
  void DrawComboList(const Slot& slot);
  void DrawPicture(const Slot& slot);
  void ScrollIntoView(Slot& slot);
  void PlaceCursor();
  CellRect ComboListRect(const Slot& slot) const;
  int ListRows(const Slot& slot) const;

  Page& page_;
  EventFeed& feed_;
  std::vector<Slot> slots_;
  std::size_t focus_ = 0;  // index into slots_
  bool has_focus_ = false;
  bool too_small_ = false;
  CellRect frame_;
  PixelImage picture_;  // the picture control's file, read once when the page is built
};

}  // namespace quillet

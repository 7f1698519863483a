// A multiple-selection list box of a page, drawn from the page model: a virtual list
// control whose rows are the box's items and whose highlighting is the model's selection.
// A click (or Space) on an item reports that item; the widget never changes the selection
// itself, so every toggle goes through the model.
#pragma once

#include <wx/listctrl.h>

#include <cstddef>
#include <functional>

#include "toolkit/page.h"

namespace quillet {

class ListBoxView : public wxListCtrl {
 public:
  /// A box at `rect` showing `control()`; `on_click` gets the 1-based position clicked.
  ListBoxView(wxWindow* parent, const wxRect& rect, bool hscroll,
              std::function<const Control&()> control, std::function<void(std::size_t)> on_click);

  /// Re-reads the items and the selection from the model.
  void Sync();
  /// The window that takes the box's mouse and keyboard input.
  wxWindow* InputWindow() const { return input_; }

 private:
  wxString OnGetItemText(long item, long column) const override;
  wxItemAttr* OnGetItemAttr(long item) const override;
  void OnMouseDown(wxMouseEvent& event);
  void OnKeyDown(wxKeyEvent& event);
  void MoveCaret(long row);
  int ColumnWidth() const;

  std::function<const Control&()> control_;
  std::function<void(std::size_t)> on_click_;
  wxWindow* input_ = nullptr;
  bool hscroll_ = false;
  long caret_ = 0;
  List<std::string> shown_items_;  // the list last shown, to notice a new one
  std::size_t shown_count_ = 0;
  mutable wxItemAttr plain_, selected_, caret_plain_, caret_selected_, disabled_;
};

}  // namespace quillet

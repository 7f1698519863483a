// A multiple-selection list box of a page, drawn from the page model.
#include "toolkit/wx/list_box_view.h"

#include <wx/settings.h>

#include <algorithm>

#include "toolkit/wx/display_text.h"

namespace quillet {
namespace {

// Black text on a light grey ground, as the pages' list boxes show their items.
const wxColour kGround(192, 192, 192);
// Darker than kGround, so the caret row stands out even when it is not selected.
const wxColour kCaretGround(168, 168, 168);

}  // namespace

ListBoxView::ListBoxView(wxWindow* parent, const wxRect& rect, bool hscroll,
                         std::function<const Control&()> control,
                         std::function<void(std::size_t)> on_click)
    : wxListCtrl(parent, wxID_ANY, rect.GetPosition(), rect.GetSize(),
                 wxLC_REPORT | wxLC_VIRTUAL | wxLC_NO_HEADER | wxLC_SINGLE_SEL | wxBORDER_SUNKEN),
      control_(std::move(control)),
      on_click_(std::move(on_click)),
      hscroll_(hscroll) {
  SetBackgroundColour(kGround);
  SetForegroundColour(*wxBLACK);
  const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
  const wxColour highlight_text = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT);
  plain_ = wxItemAttr(*wxBLACK, kGround, wxNullFont);
  caret_plain_ = wxItemAttr(*wxBLACK, kCaretGround, wxNullFont);
  disabled_ = wxItemAttr(wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT), kGround, wxNullFont);
  selected_ = wxItemAttr(highlight_text, highlight, wxNullFont);
  caret_selected_ = wxItemAttr(highlight_text, highlight.ChangeLightness(80), wxNullFont);
  // Report mode shows rows only once a column exists; its width is set in Sync.
  InsertColumn(0, wxString());
  // The rows live in a child window of the control; that is where the input arrives.
  input_ = GetChildren().empty() ? static_cast<wxWindow*>(this) : GetChildren().front();
  input_->Bind(wxEVT_LEFT_DOWN, &ListBoxView::OnMouseDown, this);
  // The second press of a fast pair arrives as a double click; bound alike, it reports the item
  // again instead of being lost.
  input_->Bind(wxEVT_LEFT_DCLICK, &ListBoxView::OnMouseDown, this);
  input_->Bind(wxEVT_KEY_DOWN, &ListBoxView::OnKeyDown, this);
  // OnGetItemAttr marks the caret only while input_ has the focus, so gaining it must repaint that
  // row.
  input_->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
    RefreshItem(caret_);
    event.Skip();
  });
  // This calls control_ before the constructor returns, so whatever the callback reads must
  // already exist.
  Sync();
}

void ListBoxView::Sync() {
  const Control& box = control_();
  const std::size_t count = box.items.Len();
  // Row count and column width are redone only for a changed list; a changed selection needs just
  // the Refresh below.
  if (!shown_items_.SameAs(box.items) || shown_count_ != count) {
    shown_items_ = box.items;
    shown_count_ = count;
    SetItemCount(static_cast<long>(count));
    SetColumnWidth(0, ColumnWidth());
    // The caret keeps its row where it can: at row 7 with 5 items left it moves to 4, and an empty
    // list puts it at 0.
    caret_ = std::min<long>(caret_, count == 0 ? 0 : static_cast<long>(count) - 1);
  }
  Enable(box.enabled);
  Refresh();
}

int ListBoxView::ColumnWidth() const {
  const int client = GetClientSize().x;
  if (!hscroll_) return client;
  // The longest text decides how far the box scrolls; measuring only that one keeps
  // a long listing quick to show.
  const Control& box = control_();
  std::size_t longest = 0;
  for (std::size_t i = 1; i < box.items.Len(); ++i) {
    if (box.items[i].size() > box.items[longest].size()) longest = i;
  }
  // The loop does not index an empty list, so this test need only come before the measuring below.
  if (box.items.Empty()) return client;
  const int text = GetTextExtent(ShownText(box.items[longest])).x;
  // With a client width of 200, a text of 250 gives 262 and one of 150 gives 200, so the column
  // always fills the box.
  return std::max(client, text + 12);
}

wxString ListBoxView::OnGetItemText(long item, long) const {
  const Control& box = control_();
  // Rows are read live from the model, so an index beyond its current items yields an empty text.
  if (item < 0 || static_cast<std::size_t>(item) >= box.items.Len()) return wxString();
  return ShownText(box.items[static_cast<std::size_t>(item)]);
}

wxItemAttr* ListBoxView::OnGetItemAttr(long item) const {
  const Control& box = control_();
  const std::size_t row = static_cast<std::size_t>(item);
  // A disabled box shows its items greyed, whatever their selection.
  if (!box.enabled) return &disabled_;
  // A row past the end of the selection flags counts as unselected.
  const bool selected = row < box.selected.size() && box.selected[row];
  const bool caret = item == caret_ && input_->HasFocus();
  if (selected) return caret ? &caret_selected_ : &selected_;
  return caret ? &caret_plain_ : &plain_;
}

// The event is not skipped, so the native control does not apply a selection of its own; the
// highlight changes only through the model.
void ListBoxView::OnMouseDown(wxMouseEvent& event) {
  input_->SetFocus();
  int flags = 0;
  const long row = HitTest(event.GetPosition(), flags);
  // A press beside or below the items takes the focus but reports nothing.
  if (row == wxNOT_FOUND || (flags & wxLIST_HITTEST_ONITEM) == 0) return;
  MoveCaret(row);
  // Rows count from 0 and reported positions from 1, so row 0 is reported as 1.
  on_click_(static_cast<std::size_t>(row) + 1);
}

void ListBoxView::OnKeyDown(wxKeyEvent& event) {
  const long count = GetItemCount();
  // One row less than fits keeps a row of context: 10 visible rows move the caret by 9, and a tiny
  // box still moves by 1.
  const long page = std::max(1, GetCountPerPage() - 1);
  switch (event.GetKeyCode()) {
    case WXK_SPACE:
      // In an empty list caret_ is 0, which would otherwise be reported as item 1.
      if (count > 0) on_click_(static_cast<std::size_t>(caret_) + 1);
      return;
    case WXK_UP:
      MoveCaret(caret_ - 1);
      return;
    case WXK_DOWN:
      MoveCaret(caret_ + 1);
      return;
    case WXK_PAGEUP:
      MoveCaret(caret_ - page);
      return;
    case WXK_PAGEDOWN:
      MoveCaret(caret_ + page);
      return;
    case WXK_HOME:
      MoveCaret(0);
      return;
    case WXK_END:
      MoveCaret(count - 1);
      return;
    default:
      // Other keys, Tab among them, go on to the default handling.
      event.Skip();
  }
}

void ListBoxView::MoveCaret(long row) {
  const long count = GetItemCount();
  // Without this, the clamp below would get an upper bound of -1, under its lower one, which
  // std::clamp does not allow.
  if (count == 0) return;
  const long old = caret_;
  // Callers may pass rows outside the list: with 5 items, -1 becomes 0 and 9 becomes 4.
  caret_ = std::clamp(row, 0L, count - 1);
  RefreshItem(old);
  RefreshItem(caret_);
  EnsureVisible(caret_);
}

}  // namespace quillet

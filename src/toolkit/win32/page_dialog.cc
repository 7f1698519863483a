// The dialog of one page.
#include "toolkit/win32/page_dialog.h"

#include <algorithm>

#include "toolkit/win32/dialog_template.h"
#include "toolkit/win32/pictures.h"
#include "toolkit/win32/shown_text.h"

namespace quillet {
namespace {

// The ground of the pages' list boxes: light grey, black text.
constexpr COLORREF kListGround = RGB(192, 192, 192);

// The buffer has one place more than the length for the closing null. The second call returns the
// count really copied, without that null, and the text is cut to it; an empty window gives an
// empty string.
std::wstring WindowText(HWND window) {
  const int length = GetWindowTextLengthW(window);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), length + 1)));
  return text;
}

}  // namespace

// The page is held by reference and must outlive the dialog. Slot i always stands for control i of
// the page, and the slots are sized only once here, so the page's list of controls must not change
// in length or order afterwards.
PageDialog::PageDialog(const Page& page, HWND owner,
                       std::function<void(const ControlInput&)> on_input)
    : page_(page), on_input_(std::move(on_input)) {
  list_ground_ = CreateSolidBrush(kListGround);
  const std::vector<std::uint8_t> bytes = BuildDialogTemplate(page.Template());
  controls_.resize(page.Controls().size());
  // The call sends WM_INITDIALOG to Procedure with `this` as its parameter before it returns, so
  // messages can reach OnMessage while window_ is still null.
  window_ = CreateDialogIndirectParamW(GetModuleHandleW(nullptr),
                                       reinterpret_cast<const DLGTEMPLATE*>(bytes.data()), owner,
                                       &PageDialog::Procedure, reinterpret_cast<LPARAM>(this));
  if (window_ == nullptr) return;
  // The children come in creation order, which is template order.
  std::size_t index = 0;
  // Only direct children are walked, one sibling after another; the index test keeps the walk
  // inside the slots.
  for (HWND child = GetWindow(window_, GW_CHILD); child != nullptr && index < controls_.size();
       child = GetWindow(child, GW_HWNDNEXT)) {
    controls_[index++].window = child;
  }
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    const Control& control = page.Controls()[i];
    Slot& slot = controls_[i];
    if (control.tmpl->kind == ControlKind::kPictureButton) {
      // The slot owns the bitmap. BM_SETIMAGE only lends it to the button, so the destructor has
      // to delete it.
      slot.picture = ResourceBitmapHandle(control.picture);
      SendMessageW(slot.window, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(slot.picture));
    } else if (control.tmpl->kind == ControlKind::kPicture) {
      // This control is owner-drawn and is sent no image: WM_DRAWITEM paints from the slot.
      slot.picture = PictureFileBitmap(control.picture);
    }
  }
  // The template creates the controls without texts, and no slot is marked as filled yet, so this
  // first pass puts in every caption, item and state.
  Sync();
}

PageDialog::~PageDialog() {
  // Destroying the window can still send notifications, such as a control losing the focus. With
  // the handler dropped first, they end in Input and do not reach the caller.
  on_input_ = nullptr;
  if (window_ != nullptr) DestroyWindow(window_);
  // The bitmaps go after the window, because its buttons use them until they are destroyed.
  for (Slot& slot : controls_) {
    if (slot.picture != nullptr) DeleteObject(slot.picture);
  }
  DeleteObject(list_ground_);
}

void PageDialog::Show() {
  RECT frame{};
  GetWindowRect(window_, &frame);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  // A 600 by 400 frame on a 1920 by 1080 screen goes to x = 660, y = 340. For a frame larger than
  // the screen the result is negative, and the max below holds the top left corner, with the
  // caption, on the screen.
  const int x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
  const int y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
  SetWindowPos(window_, nullptr, std::max(0, x), std::max(0, y), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ShowWindow(window_, SW_SHOW);
  SetForegroundWindow(window_);
  UpdateWindow(window_);
}

void PageDialog::Hide() {
  // Cleared before the window is hidden, since hiding moves the focus and would otherwise report a
  // leave for a page that has ended. Nothing sets the handler again, so a dialog once hidden takes
  // no more input.
  on_input_ = nullptr;
  if (window_ != nullptr) ShowWindow(window_, SW_HIDE);
}

INT_PTR CALLBACK PageDialog::Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrW(window, DWLP_USER, l);
    return TRUE;  // the dialog manager puts the focus on the first control
  }
  // Some messages, WM_SETFONT among them, arrive before WM_INITDIALOG has stored the pointer. They
  // find null here and get the default handling.
  auto* dialog = reinterpret_cast<PageDialog*>(GetWindowLongPtrW(window, DWLP_USER));
  return dialog != nullptr ? dialog->OnMessage(message, w, l) : FALSE;
}

INT_PTR PageDialog::OnMessage(UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_COMMAND:
      Command(LOWORD(w), HIWORD(w), reinterpret_cast<HWND>(l));
      return TRUE;
    case WM_CLOSE:
      // Alt+F4 acts as Esc; the page decides what ends.
      Input({ControlInput::Kind::kEscape});
      return TRUE;
    case WM_CTLCOLORLISTBOX: {
      HDC dc = reinterpret_cast<HDC>(w);
      SetBkColor(dc, kListGround);
      SetTextColor(dc, IsWindowEnabled(reinterpret_cast<HWND>(l)) ? RGB(0, 0, 0)
                                                                  : GetSysColor(COLOR_GRAYTEXT));
      // Windows paints with the returned brush but does not take it over, so one brush serves for
      // the dialog's whole life.
      return reinterpret_cast<INT_PTR>(list_ground_);
    }
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(l);
      // The match is by window and not by id, because the template gives the same id, 0xFFFF, to
      // each control that has none of its own.
      for (const Slot& slot : controls_) {
        if (slot.window != item->hwndItem) continue;
        // Transparent: the dialog's ground shows where the picture's ground colour is.
        FillRect(item->hDC, &item->rcItem, GetSysColorBrush(COLOR_3DFACE));
        DrawStretchedTransparent(item->hDC, item->rcItem, slot.picture);
        return TRUE;
      }
      return FALSE;
    }
    default:
      return FALSE;
  }
}

// Returns the position in template order, which is also the slot's index, or -1. A negative id
// marks a control without one and is never matched.
int PageDialog::IndexOf(int id) const {
  const std::vector<Control>& controls = page_.Controls();
  for (std::size_t i = 0; i < controls.size(); ++i) {
    if (controls[i].tmpl->id == id && id >= 0) return static_cast<int>(i);
  }
  return -1;
}

void PageDialog::Command(int id, int code, HWND from) {
  using Kind = ControlInput::Kind;
  if (from == nullptr) {
    // Keys the dialog manager turns into commands: Esc ends the page; Enter, where no button
    // has the focus, moves it on, since no page has a default button.
    if (id == IDCANCEL) Input({Kind::kEscape});
    if (id == IDOK) SendMessageW(window_, WM_NEXTDLGCTL, 0, FALSE);
    return;
  }
  const int index = IndexOf(id);
  if (index < 0 || syncing_) return;
  const Control& control = page_.Controls()[static_cast<std::size_t>(index)];
  const ControlKind kind = control.tmpl->kind;
  const bool leaves = code == BN_KILLFOCUS ||
                      (kind == ControlKind::kTextField && code == EN_KILLFOCUS) ||
                      (kind == ControlKind::kListBox && code == LBN_KILLFOCUS) ||
                      (kind == ControlKind::kComboBox && code == CBN_KILLFOCUS);
  if (leaves) {
    if (control.attached) Input({Kind::kLeave, id});
    return;
  }
  switch (kind) {
    case ControlKind::kPushButton:
    case ControlKind::kPictureButton:
    case ControlKind::kCheckBox:
    case ControlKind::kOption:
      if (code == BN_CLICKED) Input({Kind::kPress, id});
      break;
    case ControlKind::kTextField:
      if (code == EN_CHANGE) Input({Kind::kEdit, id, 0, HostBytes(WindowText(from))});
      break;
    case ControlKind::kListBox:
      if (code == LBN_SELCHANGE) {
        const LRESULT caret = SendMessageW(from, LB_GETCARETINDEX, 0, 0);
        if (caret >= 0) Input({Kind::kItem, id, static_cast<std::size_t>(caret) + 1});
      }
      break;
    case ControlKind::kComboBox:
      if (code == CBN_SELCHANGE) {
        const LRESULT picked = SendMessageW(from, CB_GETCURSEL, 0, 0);
        if (picked >= 0) Input({Kind::kPick, id, static_cast<std::size_t>(picked) + 1});
      }
      break;
    default:
      break;
  }
}

void PageDialog::Input(ControlInput input) {
  // The handler is empty after Hide and during destruction, and calling an empty std::function
  // would throw.
  if (on_input_) on_input_(input);
}

void PageDialog::Sync() {
  if (window_ == nullptr) return;
  const std::wstring title = ShownWide(page_.Title());
  if (title != shown_title_) {
    SetWindowTextW(window_, title.c_str());
    shown_title_ = title;
  }
  syncing_ = true;
  for (std::size_t i = 0; i < controls_.size(); ++i) SyncSlot(i);
  syncing_ = false;
}

void PageDialog::SyncSlot(std::size_t index) {
  Slot& slot = controls_[index];
  const Control& control = page_.Controls()[index];
  if (slot.window == nullptr) return;
  // Changed only when it differs, which spares a repaint at each Sync. The comparison with FALSE
  // turns the BOOL into a plain bool first.
  if ((IsWindowEnabled(slot.window) != FALSE) != control.enabled) {
    EnableWindow(slot.window, control.enabled ? TRUE : FALSE);
  }
  switch (control.tmpl->kind) {
    case ControlKind::kStatic:
    case ControlKind::kGroupBox:
    case ControlKind::kPushButton:
    case ControlKind::kCheckBox:
    case ControlKind::kOption: {
      const std::wstring text = ShownWide(control.text);
      // An empty caption equals the slot's initial text, so `filled` is what makes the first pass
      // write it too.
      if (text != slot.shown || !slot.filled) {
        SetWindowTextW(slot.window, text.c_str());
        slot.shown = text;
        slot.filled = true;
      }
      if (control.tmpl->kind == ControlKind::kCheckBox && control.check != nullptr) {
        SendMessageW(slot.window, BM_SETCHECK, *control.check ? BST_CHECKED : BST_UNCHECKED, 0);
      }
      if (control.tmpl->kind == ControlKind::kOption && control.choice != nullptr) {
        // Options of one group share the number behind `choice`: when it is 2, the option numbered
        // 2 is marked and the others are unmarked, each in its own SyncSlot call.
        const bool on = *control.choice == control.option_number;
        SendMessageW(slot.window, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
      }
      break;
    }
    case ControlKind::kTextField: {
      const std::wstring text = HostWide(control.field);
      // Compared with the window's own text, since the user types into it directly. When both
      // agree the field is left alone, and so are its caret and selection.
      if (text != WindowText(slot.window)) {
        DWORD start = 0;
        SendMessageW(slot.window, EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
        SetWindowTextW(slot.window, text.c_str());
        // Setting the text sends the caret to the start, so it is put back where the selection
        // began, but not past the end: 8 in a new text of 5 characters becomes 5.
        const DWORD caret = std::min<DWORD>(start, static_cast<DWORD>(text.size()));
        SendMessageW(slot.window, EM_SETSEL, caret, caret);
      }
      break;
    }
    case ControlKind::kListBox:
      SyncList(slot, control);
      break;
    case ControlKind::kComboBox:
      SyncCombo(slot, control);
      break;
    default:
      break;
  }
}

void PageDialog::SyncList(Slot& slot, const Control& control) {
  const std::size_t count = control.items.Len();
  if (!slot.filled || !slot.items.SameAs(control.items) || slot.item_count != count) {
    // Filled with its drawing off and its storage taken at once: a long list comes in fast.
    SendMessageW(slot.window, WM_SETREDRAW, FALSE, 0);
    SendMessageW(slot.window, LB_RESETCONTENT, 0, 0);
    SendMessageW(slot.window, LB_INITSTORAGE, count, count * 48);
    for (const std::string& item : control.items) {
      const std::wstring text = HostWide(item);
      SendMessageW(slot.window, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
    SendMessageW(slot.window, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(slot.window, nullptr, TRUE);
    slot.items = control.items;
    slot.item_count = count;
    slot.selected.assign(count, false);
    slot.filled = true;
  }
  const std::size_t on =
      static_cast<std::size_t>(std::count(control.selected.begin(), control.selected.end(), true));
  if (count > 0 && (on == count || on == 0) && slot.selected != control.selected) {
    // All or none at once: one message, not one per item.
    SendMessageW(slot.window, LB_SETSEL, on == count ? TRUE : FALSE, static_cast<LPARAM>(-1));
    slot.selected.assign(count, on == count);
    return;
  }
  for (std::size_t i = 0; i < count && i < control.selected.size(); ++i) {
    if (slot.selected[i] == control.selected[i]) continue;
    SendMessageW(slot.window, LB_SETSEL, control.selected[i] ? TRUE : FALSE,
                 static_cast<LPARAM>(i));
    slot.selected[i] = control.selected[i];
  }
}

void PageDialog::SyncCombo(Slot& slot, const Control& control) {
  const std::size_t count = control.items.Len();
  if (!slot.filled || !slot.items.SameAs(control.items) || slot.item_count != count) {
    SendMessageW(slot.window, CB_RESETCONTENT, 0, 0);
    for (const std::string& item : control.items) {
      const std::wstring text = HostWide(item);
      SendMessageW(slot.window, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
    slot.items = control.items;
    slot.item_count = count;
    slot.filled = true;
  }
  const int position = control.position != nullptr ? *control.position : 0;
  // Positions count from 1 and the box from 0: with 4 items, position 3 gives index 2, while 0 or
  // 5 gives -1, which clears the selection. A control without a position counts as 0.
  const LRESULT wanted =
      position >= 1 && static_cast<std::size_t>(position) <= count ? position - 1 : -1;
  // The box itself is asked, not a record in the slot, because the user's pick has already moved
  // its selection.
  if (SendMessageW(slot.window, CB_GETCURSEL, 0, 0) != wanted) {
    SendMessageW(slot.window, CB_SETCURSEL, static_cast<WPARAM>(wanted), 0);
  }
}

}  // namespace quillet

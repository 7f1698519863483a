// The dialog of one page: the page's template as a real Win32 dialog (controls from the
// in-memory template), the user's input turned into page events, and what the model holds
// shown after each of them. The dialog decides nothing itself.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "host/win32_api.h"
#include "toolkit/control_input.h"
#include "toolkit/page.h"

namespace quillet {

class PageDialog {
 public:
  /// Creates the (still hidden) dialog of `page` owned by `owner`; `on_input` handles each input.
  PageDialog(const Page& page, HWND owner, std::function<void(const ControlInput&)> on_input);
  /// Destroys the dialog.
  ~PageDialog();
  PageDialog(const PageDialog&) = delete;
  PageDialog& operator=(const PageDialog&) = delete;

  /// The dialog's window; nullptr when it could not be created.
  HWND Handle() const { return window_; }
  /// Shows the dialog centred on the screen, the focus on its first control.
  void Show();
  /// Hides the dialog and stops taking input (the page has ended).
  void Hide();
  /// Re-reads every control and the title from the model.
  void Sync();
  /// The window of control `index` (template order).
  HWND ControlWindow(std::size_t index) const { return controls_[index].window; }

 private:
  struct Slot {
    HWND window = nullptr;
    std::wstring shown;       // caption or field text last put into the window
    List<std::string> items;  // list and combo boxes: the items last put in
    std::size_t item_count = 0;
    std::vector<bool> selected;  // list boxes: the selection last shown
    bool filled = false;
    HBITMAP picture = nullptr;  // picture controls and picture buttons
  };

  static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l);
  INT_PTR OnMessage(UINT message, WPARAM w, LPARAM l);
  void Command(int id, int code, HWND from);
  void Input(ControlInput input);
  void SyncSlot(std::size_t index);
  void SyncList(Slot& slot, const Control& control);
  void SyncCombo(Slot& slot, const Control& control);
  int IndexOf(int id) const;

  const Page& page_;
  std::function<void(const ControlInput&)> on_input_;
  HWND window_ = nullptr;
  std::vector<Slot> controls_;
  std::wstring shown_title_;
  HBRUSH list_ground_ = nullptr;
  bool syncing_ = false;  // the dialog is changing a control itself: no input is taken
};

}  // namespace quillet

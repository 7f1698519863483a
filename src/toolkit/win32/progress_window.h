// The small window that shows how far a long step inside a button's action has got, while the
// pages wait for it: one line of text under the program's name, no buttons, nothing to press.
// No message loop runs during the step, so the window draws itself whenever its text changes.
#pragma once

#include <string>

#include "host/win32_api.h"

namespace quillet {

class ProgressWindow {
 public:
  /// A window of its own (owned by no page: the page whose action runs may end meanwhile),
  /// above the pages; not shown yet.
  ProgressWindow();
  /// Destroys the window.
  ~ProgressWindow();
  ProgressWindow(const ProgressWindow&) = delete;
  ProgressWindow& operator=(const ProgressWindow&) = delete;

  /// Shows `text` in the screen's centre, the window growing to hold it, and draws it at once.
  void ShowText(const std::wstring& text);

 private:
  HWND window_ = nullptr;
  HWND line_ = nullptr;
  HFONT font_ = nullptr;
  std::wstring shown_;
  SIZE room_{0, 0};  // the client size the window has grown to
};

}  // namespace quillet

// The small window that shows how far a long step inside a button's action has got, while the
// pages wait for it: one line of text under the program's name, no buttons, nothing to press.
#pragma once

#include <wx/dialog.h>

class wxStaticText;

namespace quillet {

class ProgressWindow : public wxDialog {
 public:
  /// A window of its own in the screen's centre, above the pages; not shown yet.
  ProgressWindow();
  /// Shows `text`, the window growing to hold it, and draws it at once.
  void ShowText(const wxString& text);

 private:
  wxStaticText* line_;
};

}  // namespace quillet

// The small window that shows how far a long step inside a button's action has got, while the
// pages wait for it: one line of text under the program's name, no buttons, nothing to press.
#pragma once

#include <wx/dialog.h>

class wxStaticText;

namespace quillet {

class ProgressWindow : public wxDialog {
 public:
  /// A window over `parent` (or the screen's centre without one), not shown yet.
  explicit ProgressWindow(wxWindow* parent);
  /// Shows `text`, the window growing to hold it, and draws it at once.
  void ShowText(const wxString& text);

 private:
  wxStaticText* line_;
};

}  // namespace quillet

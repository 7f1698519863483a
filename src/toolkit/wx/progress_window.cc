// The progress window.
#include "toolkit/wx/progress_window.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

namespace quillet {

ProgressWindow::ProgressWindow()
    : wxDialog(nullptr, wxID_ANY, "Quillet", wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSTAY_ON_TOP) {
  line_ = new wxStaticText(this, wxID_ANY, wxString());
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(line_, wxSizerFlags().Border(wxALL, 16));
  SetSizer(sizer);
}

void ProgressWindow::ShowText(const wxString& text) {
  if (line_->GetLabel() == text && IsShown()) return;
  line_->SetLabel(text);
  // The window fits its first text and then only grows, so that it does not jump about as the
  // counts change.
  const wxSize wanted = GetSizer()->ComputeFittingClientSize(this);
  const wxSize now = GetClientSize();
  if (!IsShown() || wanted.x > now.x || wanted.y > now.y) {
    SetClientSize(IsShown() ? wxSize(std::max(wanted.x, now.x), std::max(wanted.y, now.y))
                            : wanted);
    CentreOnScreen();
  }
  Layout();
  if (!IsShown()) Show();
  Update();
}

}  // namespace quillet

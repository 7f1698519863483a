// The progress window.
#include "toolkit/wx/progress_window.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>
#include <cstddef>

namespace quillet {
namespace {

constexpr std::size_t kCountDigits = 7;

// `text` with each number in it at least kCountDigits digits long: the room the text needs
// while its counts go up.
wxString WithRoomForCounts(const wxString& text) {
  wxString room;
  std::size_t digits = 0;
  for (auto c = text.begin();; ++c) {
    const bool digit = c != text.end() && *c >= '0' && *c <= '9';
    if (!digit && digits > 0 && digits < kCountDigits) room.append(kCountDigits - digits, '0');
    if (c == text.end()) break;
    digits = digit ? digits + 1 : 0;
    room += *c;
  }
  return room;
}

}  // namespace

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
  // The window fits its first text, with room for its counts to grow, and then only grows, so
  // that it does not jump about as the counts go up. (A window on the screen takes a new size
  // only some time after it is asked to.)
  line_->SetLabel(WithRoomForCounts(text));
  const wxSize wanted = GetSizer()->ComputeFittingClientSize(this);
  line_->SetLabel(text);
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

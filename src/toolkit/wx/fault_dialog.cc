// The standard error report for an unexpected fault.
#include "toolkit/wx/fault_dialog.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "toolkit/messages.h"
#include "toolkit/wx/display_text.h"

namespace quillet {

void ShowFaultReport(wxWindow* parent, const std::string& description, const std::string& calls) {
  wxDialog report(parent, wxID_ANY, kFaultTitle, wxDefaultPosition, wxDefaultSize,
                  wxCAPTION | wxRESIZE_BORDER);
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(new wxStaticText(&report, wxID_ANY, kFaultHeading), wxSizerFlags().Border(wxALL, 10));
  auto* what = new wxStaticText(&report, wxID_ANY, ShownText(description));
  what->Wrap(460);
  column->Add(what, wxSizerFlags().Border(wxLEFT | wxRIGHT, 10));
  column->Add(new wxStaticText(&report, wxID_ANY, kCallChainHeading),
              wxSizerFlags().Border(wxALL, 10));
  auto* chain = new wxTextCtrl(&report, wxID_ANY, ShownText(calls), wxDefaultPosition,
                               wxSize(480, 140), wxTE_MULTILINE | wxTE_READONLY | wxHSCROLL);
  column->Add(chain, wxSizerFlags(1).Expand().Border(wxLEFT | wxRIGHT, 10));
  auto* end = new wxButton(&report, wxID_OK, "&End Program");
  column->Add(end, wxSizerFlags().Right().Border(wxALL, 10));
  report.SetEscapeId(wxID_OK);
  report.SetSizerAndFit(column);
  report.CentreOnScreen();
  end->SetFocus();
  report.ShowModal();
}

}  // namespace quillet

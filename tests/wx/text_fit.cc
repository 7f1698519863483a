// Captions measured against their widgets.
#include "text_fit.h"

#include <wx/control.h>
#include <wx/dcclient.h>

#include <algorithm>

#include "toolkit/page.h"
#include "toolkit/wx/page_window.h"

namespace quillet {

namespace {

// The room a caption needs in its widget, in pixels, measured in the widget's own font. A
// wrapping text holds its line breaks in the label once wrapped to the widget's width. A button
// keeps the theme's padding beside its caption (two average characters), a group box a piece
// of its top line (one); a check box or an option needs its indicator too, which the toolkit's
// natural width holds: that width exceeds the widget's only when the caption does not fit.
wxSize Needed(ControlKind kind, wxWindow& widget) {
  wxClientDC dc(&widget);
  dc.SetFont(widget.GetFont());
  const wxSize text = dc.GetMultiLineTextExtent(wxControl::RemoveMnemonics(widget.GetLabel()));
  switch (kind) {
    case ControlKind::kPushButton:
      return wxSize(text.x + 2 * widget.GetCharWidth(), text.y);
    case ControlKind::kGroupBox:
      return wxSize(text.x + widget.GetCharWidth(), text.y);
    case ControlKind::kCheckBox:
    case ControlKind::kOption:
      return wxSize(std::max(text.x, widget.GetBestSize().x), text.y);
    default:
      return text;
  }
}

bool HasCaption(ControlKind kind) {
  return kind == ControlKind::kStatic || kind == ControlKind::kGroupBox ||
         kind == ControlKind::kPushButton || kind == ControlKind::kCheckBox ||
         kind == ControlKind::kOption;
}

std::string SizeText(const wxSize& size) {
  return std::to_string(size.x) + "x" + std::to_string(size.y);
}

}  // namespace

std::vector<std::string> ClippedTexts(const Page& page, PageWindow& window) {
  std::vector<std::string> clipped;
  auto widget = window.GetChildren().begin();
  for (const Control& control : page.Controls()) {
    wxWindow& shown = **widget++;
    const ControlKind kind = control.tmpl->kind;
    if (!HasCaption(kind) || shown.GetLabel().empty()) continue;
    const wxSize needed = Needed(kind, shown);
    const wxSize room = shown.GetSize();
    if (needed.x > room.x || needed.y > room.y) {
      clipped.push_back("control " + std::to_string(control.tmpl->id) + " \"" +
                        shown.GetLabel().utf8_string() + "\" needs " + SizeText(needed) +
                        " pixels and has " + SizeText(room));
    }
  }
  return clipped;
}

}  // namespace quillet

// The unit font and the text font of a page window.
#include "toolkit/wx/page_fonts.h"

#include <wx/fontenum.h>

namespace quillet {
namespace {

// Narrow sans-serif faces, best first, that the templates' texts fit in at the template's size.
const char* const kNarrowFaces[] = {"Liberation Sans", "Arimo"};

bool Installed(const wxString& face) {
  return !face.empty() && wxFontEnumerator::IsValidFacename(face);
}

}  // namespace

wxFont UnitFont(const DialogTemplate& dialog) {
  wxFontInfo info(dialog.font_points);
  const wxString face = wxString::FromUTF8(dialog.font);
  if (Installed(face)) {
    info.FaceName(face);
  } else {
    info.Family(wxFONTFAMILY_SWISS);
  }
  return wxFont(info);
}

wxFont TextFont(const DialogTemplate& dialog) {
  const wxString own = wxString::FromUTF8(dialog.font);
  if (Installed(own)) return UnitFont(dialog);
  for (const char* face : kNarrowFaces) {
    if (Installed(face)) return wxFont(wxFontInfo(dialog.font_points).FaceName(face));
  }
  return UnitFont(dialog);
}

}  // namespace quillet

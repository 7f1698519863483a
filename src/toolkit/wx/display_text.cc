// Texts between the page model and the widgets.
#include "toolkit/wx/display_text.h"

#include <wx/filename.h>
#include <wx/strconv.h>

#include "toolkit/shown_text.h"

namespace quillet {
namespace {

// Invalid bytes map to private-use characters and back, so an edited field keeps them.
const wxMBConvUTF8& LosslessUtf8() {
  static const wxMBConvUTF8 conv(wxMBConvUTF8::MAP_INVALID_UTF8_TO_PUA);
  return conv;
}

}  // namespace

wxString ShownText(std::string_view bytes) {
  const std::string shown = EscapedText(bytes);
  return wxString::FromUTF8(shown.data(), shown.size());
}

wxString FieldText(std::string_view bytes) {
  return wxString(bytes.data(), LosslessUtf8(), bytes.size());
}

std::string FieldBytes(const wxString& text) {
  const wxCharBuffer buffer = text.mb_str(LosslessUtf8());
  return std::string(buffer.data(), buffer.length());
}

std::string PathBytes(const wxString& path) {
  const wxCharBuffer buffer = path.fn_str();
  return std::string(buffer.data(), buffer.length());
}

}  // namespace quillet

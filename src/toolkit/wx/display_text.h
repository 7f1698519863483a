// Texts between the page model and the widgets: the model holds bytes (UTF-8 where the
// host gives valid UTF-8, anything else where a file name is not), the widgets hold
// wxStrings.
#pragma once

#include <wx/string.h>

#include <string>
#include <string_view>

#include "toolkit/shown_text.h"

namespace quillet {

/// A text for showing only: valid UTF-8 as it is, every other byte as an escape such as \xE7.
wxString ShownText(std::string_view bytes);

/// A text field's bytes as the widget edits them; invalid bytes survive the round trip.
wxString FieldText(std::string_view bytes);

/// The bytes of an edited text field, the inverse of FieldText.
std::string FieldBytes(const wxString& text);

/// A path given by the system's own dialogs, as the bytes the file system uses.
std::string PathBytes(const wxString& path);

}  // namespace quillet

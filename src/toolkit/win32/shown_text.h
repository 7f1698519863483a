// Texts between the page model and the windows: the model holds bytes, the windows UTF-16.
// The program's own texts are UTF-8; names from the host are in the ANSI code page.
#pragma once

#include <string>
#include <string_view>

namespace quillet {

/// A caption, title or message: valid UTF-8 as UTF-8, anything else in the ANSI code page.
std::wstring ShownWide(std::string_view bytes);
/// A host text (list item, combo entry, field): in the ANSI code page.
std::wstring HostWide(std::string_view bytes);
/// What the user typed or chose, as host bytes in the ANSI code page.
std::string HostBytes(std::wstring_view wide);

}  // namespace quillet

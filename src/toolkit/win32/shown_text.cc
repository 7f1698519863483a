// Conversions of the windows' texts.
#include "toolkit/win32/shown_text.h"

#include "host/win32_text.h"

namespace quillet {

// Converts between byte strings and UTF-16; only ShownWide tries UTF-8 first, so bytes valid under
// both readings come out as UTF-8.
std::wstring ShownWide(std::string_view bytes) {
  if (std::optional<std::wstring> wide = WideFromUtf8(bytes)) return *wide;
  return WideFromAnsi(bytes);
}

std::wstring HostWide(std::string_view bytes) {
  return WideFromAnsi(bytes);
}

std::string HostBytes(std::wstring_view wide) {
  return AnsiFromWideLossy(wide);
}

}  // namespace quillet

// Conversions of the windows' texts.
#include "toolkit/win32/shown_text.h"

#include <cctype>

#include "host/win32_text.h"

namespace quillet {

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

char CaptionMnemonic(std::string_view caption) {
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    return static_cast<char>(std::tolower(static_cast<unsigned char>(caption[i + 1])));
  }
  return 0;
}

}  // namespace quillet

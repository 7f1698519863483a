// Code-page conversions and system messages.
#include "host/win32_text.h"

#include <algorithm>

#include "host/win32_api.h"

namespace quillet {
namespace {

// Measures with one call and fills with a second. The size is passed explicitly, so `bytes` needs
// no closing null and none is counted in the result. `ok` turns false only when the measuring call
// fails.
std::wstring ToWide(unsigned code_page, unsigned long flags, std::string_view bytes, bool& ok) {
  ok = true;
  // The API treats a size of 0 as an error, so empty input is answered here as a success.
  if (bytes.empty()) return {};
  const int size = static_cast<int>(bytes.size());
  const int length = MultiByteToWideChar(code_page, flags, bytes.data(), size, nullptr, 0);
  if (length <= 0) {
    ok = false;
    return {};
  }
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(code_page, flags, bytes.data(), size, wide.data(), length);
  return wide;
}

}  // namespace

std::wstring WideFromAnsi(std::string_view bytes) {
  // ASCII is ASCII in every ANSI code page.
  if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; })) {
    return std::wstring(bytes.begin(), bytes.end());
  }
  bool ok = true;
  // `ok` is not looked at: a failed conversion comes back as an empty name.
  return ToWide(CP_ACP, 0, bytes, ok);
}

std::optional<std::wstring> WideFromUtf8(std::string_view bytes) {
  bool ok = true;
  // The flag makes malformed bytes fail instead of turning into replacement characters: a lone
  // 0xFF gives nullopt, while empty input gives an empty text.
  std::wstring wide = ToWide(CP_UTF8, MB_ERR_INVALID_CHARS, bytes, ok);
  if (!ok) return std::nullopt;
  return wide;
}

std::optional<std::string> AnsiFromWide(std::wstring_view wide) {
  if (wide.empty()) return std::string();
  // ASCII is ASCII in every ANSI code page: most names need no conversion by the system.
  std::string ascii(wide.size(), '\0');
  std::size_t at = 0;
  // Stops at the first character beyond ASCII; the system then converts the whole text from its
  // start, and the part copied so far is dropped.
  while (at < wide.size() && wide[at] < 0x80) {
    ascii[at] = static_cast<char>(wide[at]);
    ++at;
  }
  if (at == wide.size()) return ascii;
  const int size = static_cast<int>(wide.size());
  BOOL defaulted = FALSE;
  // Without the flag the system may pick a look-alike and leave `defaulted` unset: in code page
  // 1252 U+0101 would become "a", and the name would pass for another file's.
  const int length = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), size, nullptr,
                                         0, nullptr, &defaulted);
  if (length <= 0 || defaulted) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), size, bytes.data(), length,
                      nullptr, &defaulted);
  if (defaulted) return std::nullopt;
  return bytes;
}

std::string AnsiFromWideMarked(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  // With the same flag, U+0101 in code page 1252 becomes "?" here, and the text is still returned.
  const int length = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), size, nullptr,
                                         0, "?", nullptr);
  if (length <= 0) return {};
  std::string bytes(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), size, bytes.data(), length, "?",
                      nullptr);
  return bytes;
}

// Flags of 0 allow look-alikes, so U+0101 may come back as "a" rather than "?". Where the result
// must not name a different file, AnsiFromWide or AnsiFromWideMarked is the one to use.
std::string AnsiFromWideLossy(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  const int length =
      WideCharToMultiByte(CP_ACP, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  if (length <= 0) return {};
  std::string bytes(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_ACP, 0, wide.data(), size, bytes.data(), length, nullptr, nullptr);
  return bytes;
}

std::string Utf8FromWide(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  // For UTF-8 the API requires both default-character arguments to be null.
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  if (length <= 0) return {};
  std::string bytes(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, bytes.data(), length, nullptr, nullptr);
  return bytes;
}

std::string SystemMessage(unsigned long error) {
  wchar_t* buffer = nullptr;
  // The system allocates the buffer and stores its address through the cast argument, so LocalFree
  // must release it. Inserts are ignored because no values for them are passed.
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::wstring text = length > 0 && buffer != nullptr ? std::wstring(buffer, length) : L"";
  if (buffer != nullptr) LocalFree(buffer);
  // "Access is denied." with its line break becomes "Access is denied", ready to stand inside a
  // longer text.
  while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ' ||
                           text.back() == L'.')) {
    text.pop_back();
  }
  // Keeps the result from being empty for a number without a message; CurrentDirectoryProblem
  // relies on that, since its empty result means no problem.
  if (text.empty()) return "system error " + std::to_string(error);
  return Utf8FromWide(text);
}

}  // namespace quillet

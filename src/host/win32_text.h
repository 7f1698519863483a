// Texts between the program and the Windows API: the program's texts are bytes in the ANSI
// code page (file names, as the make tools open them) or UTF-8 (the program's own texts);
// the API takes UTF-16.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillet {

/// ANSI code-page bytes as UTF-16.
std::wstring WideFromAnsi(std::string_view bytes);
/// UTF-16 as ANSI code-page bytes; nullopt when the code page cannot spell some character.
std::optional<std::string> AnsiFromWide(std::wstring_view wide);
/// UTF-16 as ANSI code-page bytes, a character that the code page lacks as "?".
std::string AnsiFromWideLossy(std::wstring_view wide);
/// UTF-16 as ANSI code-page bytes, each character that the code page cannot spell as "?" (no
/// look-alike of the code page stands in for it), so that the text names no other file.
std::string AnsiFromWideMarked(std::wstring_view wide);
/// Valid UTF-8 as UTF-16; nullopt when the bytes are no valid UTF-8.
std::optional<std::wstring> WideFromUtf8(std::string_view bytes);
/// UTF-16 as UTF-8.
std::string Utf8FromWide(std::wstring_view wide);
/// The system's message for error number `error`, as UTF-8 without the closing line break.
std::string SystemMessage(unsigned long error);

}  // namespace quillet

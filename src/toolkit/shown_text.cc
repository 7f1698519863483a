// Texts as a display shows them.
#include "toolkit/shown_text.h"

#include <cctype>
#include <cstdio>

namespace quillet {

// Checks bytes against the rules of UTF-8 and builds the showing of raw text on that check, while
// a separate scan finds a caption's mnemonic. The check answers 0 for a byte that starts no valid
// sequence; the escaping loop then spends one byte on an escape and tries again at the next, so it
// moves forward on any input. `at` must lie inside the text, because the lead byte is read before
// any length test.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned long min = 0;
  unsigned long code = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, min = 0x80, code = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, min = 0x800, code = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, min = 0x10000, code = lead & 0x07;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: E2 82 AC starts at 0x2, becomes 0x82, then 0x20AC.
    code = (code << 6) | (byte(at + i) & 0x3F);
  }
  // Overlong forms, surrogates and values beyond Unicode are not valid UTF-8.
  if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

std::string EscapedText(std::string_view bytes) {
  std::string shown;
  shown.reserve(bytes.size());
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t length = Utf8SequenceLength(bytes, at);
    if (length == 0) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned char>(bytes[at]));
      shown += escape;
      ++at;
    } else {
      shown.append(bytes.substr(at, length));
      at += length;
    }
  }
  return shown;
}

char MnemonicOf(std::string_view caption) {
  for (std::size_t at = 0; at + 1 < caption.size(); ++at) {
    if (caption[at] != '&') continue;
    // "&&" is an ampersand shown as it is.
    if (caption[at + 1] == '&') {
      // Steps over the second `&` too, or "&&x" would give x as its mnemonic.
      ++at;
      continue;
    }
    const unsigned char letter = static_cast<unsigned char>(caption[at + 1]);
    return letter < 0x80 ? static_cast<char>(std::tolower(letter)) : 0;
  }
  return 0;
}

}  // namespace quillet

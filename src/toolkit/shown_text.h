// Texts as a display shows them: the page model holds bytes (UTF-8 where the host gives
// valid UTF-8, anything else where a file name is not); displays show valid UTF-8 as it is
// and every other byte as an escape, and find the & mnemonics of captions.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quillet {

/// Length of the valid UTF-8 sequence starting at `at`, or 0 when the byte there starts none.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at);

/// A text for showing only: valid UTF-8 as it is, every other byte as an escape such as \xE7.
std::string EscapedText(std::string_view bytes);

/// The mnemonic letter of a caption (the character after a single `&`), lower-cased; 0
/// when the caption has none.
char MnemonicOf(std::string_view caption);

}  // namespace quillet

// The text table: the program's texts 1 to 48, looked up by number.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quillet {

/// Text `id` of the text table (at most 248 characters, UTF-8); the empty text for an id without
/// text.
std::string LoadText(int id);
/// The first `limit` characters of a UTF-8 text (a character is never cut apart).
std::string LimitCharacters(std::string_view text, std::size_t limit);

}  // namespace quillet

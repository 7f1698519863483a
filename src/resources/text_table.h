// The text table: the program's texts 1 to 48, looked up by number.
#pragma once

#include <string>

namespace quillet {

/// Text `id` of the text table (at most 248 characters, UTF-8); the empty text for an id without text.
std::string LoadText(int id);

}  // namespace quillet

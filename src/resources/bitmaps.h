// The bitmap resources of the program: BMPFOL, 1425, CHECKON and CHECKOFF.
#pragma once

#include <string>
#include <string_view>

namespace quillet {

/// Bitmap `name` (letter case ignored) as a complete 16-colour BMP file; empty for an unknown name.
std::string BitmapBytes(std::string_view name);

}  // namespace quillet

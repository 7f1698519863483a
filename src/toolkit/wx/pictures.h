// Pictures of the pages: the bitmap resources of picture buttons and the picture file of a
// picture control.
#pragma once

#include <wx/bitmap.h>

#include <string>
#include <string_view>

namespace quillet {

/// Bitmap resource `name` (BMPFOL ...); an invalid bitmap for an unknown name.
wxBitmap ResourceBitmap(std::string_view name);

/// The picture file `file` read once, stretched to `width` x `height`, transparent where a
/// pixel has the colour of the picture's top-left pixel; an invalid bitmap when the file is
/// missing or unreadable (the control then stays empty, and nothing is reported).
wxBitmap StretchedPicture(const std::string& file, int width, int height);

}  // namespace quillet

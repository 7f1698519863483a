// Pictures of the pages: the bitmap resources on picture buttons, and a picture file shown
// stretched and transparent.
#pragma once

#include <string>
#include <string_view>

#include "host/win32_api.h"

namespace quillet {

/// Bitmap resource `name` as a device-dependent bitmap; nullptr for an unknown name.
HBITMAP ResourceBitmapHandle(std::string_view name);
/// The BMP file `file` read into a bitmap; nullptr when it is missing or no BMP.
HBITMAP PictureFileBitmap(const std::string& file);
/// Draws `picture` stretched over `rect` of `dc`, its top-left pixel's colour transparent;
/// draws nothing for a null picture.
void DrawStretchedTransparent(HDC dc, const RECT& rect, HBITMAP picture);

}  // namespace quillet

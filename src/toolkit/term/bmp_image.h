// Pictures read from BMP files (uncompressed, 1, 4, 8, 24 or 32 bits a pixel, as the
// pictures of the pages are) into plain pixels, for drawing them in cells.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

/// A picture: `width` x `height` pixels, 0xRRGGBB each, top row first.
struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  /// True when there is a picture.
  bool ok() const { return width > 0 && height > 0; }
  /// The pixel at `x`, `y`.
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

/// Decodes BMP bytes; an empty picture when they are none this reader knows.
PixelImage DecodeBmp(std::string_view bytes);
/// Reads and decodes a BMP file; an empty picture when it is missing or unreadable.
PixelImage ReadBmpFile(const std::string& path);

}  // namespace quillet

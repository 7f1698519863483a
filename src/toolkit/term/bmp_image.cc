// Pictures read from BMP files.
#include "toolkit/term/bmp_image.h"

#include <cstdio>
#include <cstdlib>

namespace quillet {
namespace {

// Turns the bytes of a BMP file into rows of 0xRRGGBB pixels. The file reader only gathers bytes
// and hands them to the decoder, which reads the header fields at fixed offsets, checks them,
// loads a palette for the low depths and then unpacks row by row. The picture's size is set only
// after the checks have passed, so each early return hands back an empty picture whose ok() is
// false.
std::uint32_t Little(std::string_view bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) {
    value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  }
  return value;
}

}  // namespace

PixelImage DecodeBmp(std::string_view bytes) {
  PixelImage image;
  // The fixed offsets read below end at byte 50, so this length test covers them all.
  if (bytes.size() < 54 || bytes.substr(0, 2) != "BM") return image;
  const std::uint32_t data_at = Little(bytes, 10, 4);
  const std::uint32_t header_size = Little(bytes, 14, 4);
  const int width = static_cast<std::int32_t>(Little(bytes, 18, 4));
  const int signed_height = static_cast<std::int32_t>(Little(bytes, 22, 4));
  const int bits = static_cast<int>(Little(bytes, 28, 2));
  const std::uint32_t compression = Little(bytes, 30, 4);
  const bool bottom_up = signed_height > 0;
  const int height = std::abs(signed_height);
  // Bit fields (3) on 32 bits are the plain layout in every picture written in practice.
  if (header_size < 40 || width <= 0 || height <= 0 || width > 8192 || height > 8192 ||
      !(compression == 0 || (compression == 3 && bits == 32))) {
    return image;
  }
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return image;
  std::vector<std::uint32_t> palette;
  if (bits <= 8) {
    std::uint32_t colours = Little(bytes, 46, 4);
    // A count of 0 means a full palette, and a count above what the depth can index is cut to
    // that: at 4 bits both give 16.
    if (colours == 0 || colours > (1u << bits)) colours = 1u << bits;
    const std::size_t palette_at = 14 + header_size;
    if (palette_at + colours * 4 > bytes.size()) return image;
    for (std::uint32_t i = 0; i < colours; ++i) {
      palette.push_back(Little(bytes, palette_at + i * 4, 4) & 0xFFFFFF);
    }
  }
  // Rows are padded to whole groups of four bytes: 5 pixels of 24 bits are 120 bits, (120 + 31) /
  // 32 is 4, so a row takes 16 bytes.
  const std::size_t row_bytes = ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
  if (data_at + row_bytes * static_cast<std::size_t>(height) > bytes.size()) return image;
  image.width = width;
  image.height = height;
  image.pixels.resize(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    const std::size_t row =
        data_at + row_bytes * static_cast<std::size_t>(bottom_up ? height - 1 - y : y);
    for (int x = 0; x < width; ++x) {
      std::uint32_t pixel = 0;
      if (bits <= 8) {
        const std::size_t bit = static_cast<std::size_t>(x) * bits;
        const unsigned byte = static_cast<unsigned char>(bytes[row + bit / 8]);
        // The leftmost pixel sits in the highest bits. At 4 bits, x = 3 starts at bit 12, so it is
        // in the row's second byte with a shift of 8 - 4 - 4 = 0, the low half.
        const unsigned index = (byte >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
        // A short palette can leave an index without a colour; such a pixel is black.
        pixel = index < palette.size() ? palette[index] : 0;
      } else {
        // Blue is stored first, so three little-endian bytes give 0xRRGGBB; the fourth byte of a
        // 32-bit pixel is left out.
        pixel = Little(bytes, row + static_cast<std::size_t>(x) * (bits / 8), 3);
      }
      image.pixels[static_cast<std::size_t>(y) * width + x] = pixel;
    }
  }
  return image;
}

PixelImage ReadBmpFile(const std::string& path) {
  std::string bytes;
  if (FILE* in = std::fopen(path.c_str(), "rb")) {
    char buffer[65536];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0) bytes.append(buffer, got);
    std::fclose(in);
  }
  // A file that cannot be opened leaves `bytes` empty, which the decoder turns down as too short.
  return DecodeBmp(bytes);
}

}  // namespace quillet

// Pictures read from BMP files: the bit depths the pictures use, both row orders, and files
// that are no picture this reader knows.
#include "toolkit/term/bmp_image.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "resources/bitmaps.h"

namespace quillet {
namespace {

// A BMP of `width` x `height` with `bits` a pixel: rows of `pixel(x, y)` (a palette index, or
// 0xRRGGBB at 24 bits), stored bottom-up unless `top_down`.
std::string MakeBmp(int width, int height, int bits, const std::vector<std::uint32_t>& palette,
                    std::uint32_t (*pixel)(int, int), bool top_down = false) {
  // Rows are padded to whole 4-byte units: 5 pixels at 1 bit take 4 bytes, 3 pixels at 24 bits
  // take 9 bytes padded to 12.
  const int row_bytes = (width * bits + 31) / 32 * 4;
  // The pixel data follows the 14-byte file header, the 40-byte info header and 4 bytes for each
  // palette entry.
  const int data_at = 54 + static_cast<int>(palette.size()) * 4;
  std::string bmp(static_cast<std::size_t>(data_at + row_bytes * height), '\0');
  // Writes the low byte first, as BMP stores numbers, so 0xRRGGBB lands as blue, green, red.
  const auto put = [&](std::size_t at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
      bmp[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * i));
  };
  bmp[0] = 'B', bmp[1] = 'M';
  put(2, static_cast<std::uint32_t>(bmp.size()), 4);
  put(10, static_cast<std::uint32_t>(data_at), 4);
  put(14, 40, 4);
  put(18, static_cast<std::uint32_t>(width), 4);
  // A negative height marks rows stored from the top down; the cast keeps its two's complement
  // bits.
  put(22, static_cast<std::uint32_t>(top_down ? -height : height), 4);
  put(26, 1, 2);
  put(28, static_cast<std::uint32_t>(bits), 2);
  put(46, static_cast<std::uint32_t>(palette.size()), 4);
  for (std::size_t i = 0; i < palette.size(); ++i) put(54 + i * 4, palette[i], 4);
  for (int y = 0; y < height; ++y) {
    const std::size_t row =
        static_cast<std::size_t>(data_at + row_bytes * (top_down ? y : height - 1 - y));
    for (int x = 0; x < width; ++x) {
      const std::uint32_t value = pixel(x, y);
      if (bits == 24) {
        put(row + static_cast<std::size_t>(x) * 3, value, 3);
      } else {
        const std::size_t bit = static_cast<std::size_t>(x) * static_cast<std::size_t>(bits);
        // The leftmost pixel takes the highest bits: at 4 bits, x = 1 gives bit 4 and shift 0, the
        // low half of byte 0. Pixels share bytes, hence the OR into the zeroed buffer; an index
        // must fit in `bits` or it spills into its neighbour.
        bmp[row + bit / 8] = static_cast<char>(static_cast<unsigned char>(bmp[row + bit / 8]) |
                                               (value << (8 - bits - bit % 8)));
      }
    }
  }
  return bmp;
}

// Not symmetric from top to bottom in a 5 x 3 picture, so rows read in the wrong order fail the
// test.
std::uint32_t Diagonal(int x, int y) {
  return x == y ? 1 : 0;
}
// Puts x in the red byte and y in the blue one, so swapped axes or channels show up.
std::uint32_t Gradient(int x, int y) {
  return static_cast<std::uint32_t>(x * 0x10000 + y);
}

TEST(BmpImage, EveryBitDepthInBothRowOrders) {
  // Yellow read with red and blue swapped would be 0x00FFFF, so entry 1 also checks the palette's
  // byte order.
  const std::vector<std::uint32_t> palette = {0x000000, 0xFFFF00};
  for (const int bits : {1, 4, 8}) {
    for (const bool top_down : {false, true}) {
      const PixelImage image = DecodeBmp(MakeBmp(5, 3, bits, palette, Diagonal, top_down));
      ASSERT_TRUE(image.ok()) << bits;
      ASSERT_EQ(image.width, 5);
      ASSERT_EQ(image.height, 3);
      for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
          EXPECT_EQ(image.At(x, y), x == y ? 0xFFFF00u : 0u) << bits << " " << x << "," << y;
        }
      }
    }
  }
  const PixelImage image = DecodeBmp(MakeBmp(3, 2, 24, {}, Gradient));
  ASSERT_TRUE(image.ok());
  // x = 2 gives red 02 and y = 1 gives blue 01.
  EXPECT_EQ(image.At(2, 1), 0x020001u);
  EXPECT_EQ(image.At(0, 0), 0u);
}

TEST(BmpImage, TheProgramsOwnBitmapsDecode) {
  const PixelImage folder = DecodeBmp(BitmapBytes("BMPFOL"));
  ASSERT_TRUE(folder.ok());
  EXPECT_EQ(folder.width, 18);
  EXPECT_EQ(folder.height, 16);
  // More than two colours shows that the pixels hold a real picture, not a blank or two-tone one.
  EXPECT_GT(std::set<std::uint32_t>(folder.pixels.begin(), folder.pixels.end()).size(), 2u);
}

TEST(BmpImage, WhatIsNoPictureGivesNone) {
  const std::string good = MakeBmp(5, 3, 24, {}, Gradient);
  // Empty, a bare signature, one byte short, and a wrong signature. The byte cut off is only
  // padding, since 15 bytes of pixels fill a 16-byte row, yet the file must still be refused.
  for (const std::string& bytes :
       {std::string(), std::string("BM"), good.substr(0, good.size() - 1), "XY" + good.substr(2)}) {
    EXPECT_FALSE(DecodeBmp(bytes).ok()) << bytes.size();
  }
  EXPECT_FALSE(ReadBmpFile("/nonexistent/quillet.bmp").ok());
}

}  // namespace
}  // namespace quillet

// Bitmaps: the BMP file read back field by field, and the names that share pixels.
#include "resources/bitmaps.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace quillet {
namespace {

std::uint32_t Read16(const std::string& bytes, std::size_t at) {
  return static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1]) << 8;
}

std::uint32_t Read32(const std::string& bytes, std::size_t at) {
  return Read16(bytes, at) | Read16(bytes, at + 2) << 16;
}

struct Rgb {
  int red, green, blue;
  bool operator==(const Rgb&) const = default;
};

// Colour of pixel (x, y), y counted from the top of the picture.
Rgb PixelAt(const std::string& bmp, int x, int y) {
  const std::uint32_t width = Read32(bmp, 18), height = Read32(bmp, 22);
  const std::uint32_t row_bytes = (width * 4 + 31) / 32 * 4;
  const std::uint8_t byte =
      static_cast<std::uint8_t>(bmp[Read32(bmp, 10) + (height - 1 - y) * row_bytes + x / 2]);
  const int index = x % 2 == 0 ? byte >> 4 : byte & 0x0F;
  const std::size_t entry = 14 + 40 + 4 * index;
  return {static_cast<std::uint8_t>(bmp[entry + 2]), static_cast<std::uint8_t>(bmp[entry + 1]),
          static_cast<std::uint8_t>(bmp[entry])};
}

TEST(Bitmaps, HeadersReadBack) {
  struct Case {
    const char* name;
    std::uint32_t width, height;
  };
  const Case cases[] = {
      {"BMPFOL", 18, 16}, {"1425", 18, 16}, {"CHECKON", 16, 16}, {"CHECKOFF", 16, 16}};
  for (const Case& c : cases) {
    const std::string bmp = BitmapBytes(c.name);
    ASSERT_GE(bmp.size(), 118u) << c.name;
    const std::uint32_t row_bytes = c.width == 18 ? 12 : 8;  // 9 or 8 bytes, padded to 4
    EXPECT_EQ(bmp.substr(0, 2), "BM") << c.name;
    EXPECT_EQ(Read32(bmp, 2), bmp.size()) << c.name;
    EXPECT_EQ(bmp.size(), 118 + row_bytes * c.height) << c.name;
    EXPECT_EQ(Read32(bmp, 10), 118u) << c.name;  // 14 + 40 + 16 palette entries of 4
    EXPECT_EQ(Read32(bmp, 14), 40u) << c.name;
    EXPECT_EQ(Read32(bmp, 18), c.width) << c.name;
    EXPECT_EQ(Read32(bmp, 22), c.height) << c.name;  // positive: bottom-up
    EXPECT_EQ(Read16(bmp, 26), 1u) << c.name;
    EXPECT_EQ(Read16(bmp, 28), 4u) << c.name;
    EXPECT_EQ(Read32(bmp, 30), 0u) << c.name;
    EXPECT_EQ(Read32(bmp, 34), row_bytes * c.height) << c.name;
    EXPECT_EQ(Read32(bmp, 46), 16u) << c.name;
  }
}

TEST(Bitmaps, FolderIsYellowOnGreyAndTheRightWayUp) {
  const std::string bmp = BitmapBytes("BMPFOL");
  const Rgb grey{192, 192, 192}, yellow{255, 255, 0}, black{0, 0, 0};
  EXPECT_EQ(PixelAt(bmp, 0, 0), grey);
  EXPECT_EQ(PixelAt(bmp, 17, 15), grey);
  EXPECT_EQ(PixelAt(bmp, 2, 2), black);   // top of the folder's tab
  EXPECT_EQ(PixelAt(bmp, 10, 2), grey);   // beside the tab: the tab is at the top
  EXPECT_EQ(PixelAt(bmp, 8, 8), yellow);  // body
  EXPECT_EQ(PixelAt(bmp, 16, 8), black);  // right edge, an odd column of an odd-width row
  EXPECT_EQ(PixelAt(bmp, 17, 8), grey);   // last pixel before the row's padding
  EXPECT_EQ(PixelAt(bmp, 0, 13), grey);   // the bottom edge starts one pixel in
}

TEST(Bitmaps, FormWithPencilOnLightGrey) {
  const std::string bmp = BitmapBytes("CHECKON");
  const Rgb grey{192, 192, 192}, white{255, 255, 255}, yellow{255, 255, 0};
  EXPECT_EQ(PixelAt(bmp, 0, 0), grey);
  EXPECT_EQ(PixelAt(bmp, 3, 3), white);    // the form
  EXPECT_EQ(PixelAt(bmp, 12, 3), yellow);  // the pencil, upper right
  EXPECT_EQ(PixelAt(bmp, 15, 15), grey);
}

TEST(Bitmaps, SharedPixelsAndNamesWithoutCase) {
  EXPECT_EQ(BitmapBytes("1425"), BitmapBytes("BMPFOL"));
  EXPECT_EQ(BitmapBytes("CHECKOFF"), BitmapBytes("CHECKON"));
  EXPECT_NE(BitmapBytes("CHECKON"), BitmapBytes("BMPFOL"));
  EXPECT_EQ(BitmapBytes("bmpfol"), BitmapBytes("BMPFOL"));
  EXPECT_EQ(BitmapBytes("CheckOff"), BitmapBytes("CHECKON"));
  for (const char* unknown : {"", "BMP", "BMPFOLDER", "1426", "quillet.bmp"}) {
    EXPECT_EQ(BitmapBytes(unknown), "") << unknown;
  }
}

}  // namespace
}  // namespace quillet

// Pictures of the Win32 display drawn into a memory bitmap: a picture file stretched over the
// control with its corner colour transparent, a missing file drawing nothing, and the bitmap
// resources of the picture buttons.
#include "toolkit/win32/pictures.h"

#include <gtest/gtest.h>

#include <string>

#include "support/temp_dir.h"

namespace quillet {
namespace {

// A 4x2 24-bit BMP file: white with a navy pixel at column 2 of both rows.
std::string SmallBmp() {
  std::string rows;
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < 4; ++column) {
      rows += column == 2 ? std::string("\x80\x00\x00", 3) : std::string("\xff\xff\xff", 3);
    }
  }
  auto le32 = [](unsigned value) {
    return std::string{static_cast<char>(value), static_cast<char>(value >> 8),
                       static_cast<char>(value >> 16), static_cast<char>(value >> 24)};
  };
  std::string bmp = "BM" + le32(54 + rows.size()) + le32(0) + le32(54);
  bmp += le32(40) + le32(4) + le32(2) + std::string("\x01\x00\x18\x00", 4) + le32(0) +
         le32(rows.size()) + le32(0) + le32(0) + le32(0) + le32(0);
  return bmp + rows;
}

class Canvas {
 public:
  Canvas() {
    dc_ = CreateCompatibleDC(nullptr);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), 40, -20, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    old_ = SelectObject(dc_, bitmap_);
    RECT all{0, 0, 40, 20};
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    FillRect(dc_, &all, red);
    DeleteObject(red);
  }
  ~Canvas() {
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  HDC dc() const { return dc_; }
  COLORREF At(int x, int y) const { return GetPixel(dc_, x, y); }

 private:
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ old_;
};

TEST(Win32Pictures, PictureFileIsStretchedWithItsCornerColourTransparent) {
  TempDir dir;
  const std::string file = dir.WriteFile("quillet.bmp", SmallBmp());
  HBITMAP picture = PictureFileBitmap(file);
  ASSERT_NE(picture, nullptr);
  Canvas canvas;
  DrawStretchedTransparent(canvas.dc(), RECT{0, 0, 40, 20}, picture);
  // Column 2 of 4 stretched tenfold covers x 20 to 29; white lets the red ground show.
  EXPECT_EQ(canvas.At(25, 10), RGB(0, 0, 128));
  EXPECT_EQ(canvas.At(5, 10), RGB(255, 0, 0));
  EXPECT_EQ(canvas.At(35, 3), RGB(255, 0, 0));
  DeleteObject(picture);
}

TEST(Win32Pictures, MissingOrBrokenFileDrawsNothing) {
  TempDir dir;
  EXPECT_EQ(PictureFileBitmap(dir.path() + "/quillet.bmp"), nullptr);
  EXPECT_EQ(PictureFileBitmap(dir.WriteFile("broken.bmp", "BM not a bitmap")), nullptr);
  Canvas canvas;
  DrawStretchedTransparent(canvas.dc(), RECT{0, 0, 40, 20}, nullptr);
  EXPECT_EQ(canvas.At(20, 10), RGB(255, 0, 0));
}

TEST(Win32Pictures, PictureButtonBitmapsComeFromTheResources) {
  HBITMAP folder = ResourceBitmapHandle("bmpfol");
  EXPECT_NE(folder, nullptr);
  if (folder != nullptr) DeleteObject(folder);
  EXPECT_EQ(ResourceBitmapHandle("NOSUCH"), nullptr);
}

}  // namespace
}  // namespace quillet

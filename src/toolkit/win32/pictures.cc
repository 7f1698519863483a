// Bitmaps from BMP bytes, and their stretched, transparent drawing.
#include "toolkit/win32/pictures.h"

#include <cstdio>
#include <cstring>

#include "resources/bitmaps.h"

namespace quillet {
namespace {

// A bitmap from the bytes of a whole BMP file; nullptr when they are none.
HBITMAP FromBmpBytes(const std::string& bytes) {
  // The length is tested first, so the two letters and the file header are read inside the string.
  if (bytes.size() < sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) || bytes[0] != 'B' ||
      bytes[1] != 'M') {
    return nullptr;
  }
  BITMAPFILEHEADER file{};
  std::memcpy(&file, bytes.data(), sizeof file);
  // The offset says where the pixels begin; at or past the end there are none to read.
  if (file.bfOffBits >= bytes.size()) return nullptr;
  const auto* info = reinterpret_cast<const BITMAPINFO*>(bytes.data() + sizeof file);
  HDC screen = GetDC(nullptr);
  // The bitmap takes the screen's format. It belongs to the caller, who frees it with
  // DeleteObject.
  HBITMAP bitmap = CreateDIBitmap(screen, &info->bmiHeader, CBM_INIT, bytes.data() + file.bfOffBits,
                                  info, DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  return bitmap;
}

// A file that cannot be opened gives an empty string, which FromBmpBytes turns into nullptr by its
// length test.
std::string ReadFileBytes(const std::string& file) {
  std::string bytes;
  if (std::FILE* in = std::fopen(file.c_str(), "rb")) {
    char buffer[65536];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0) bytes.append(buffer, got);
    std::fclose(in);
  }
  return bytes;
}

}  // namespace

HBITMAP ResourceBitmapHandle(std::string_view name) {
  return FromBmpBytes(BitmapBytes(name));
}

HBITMAP PictureFileBitmap(const std::string& file) {
  return FromBmpBytes(ReadFileBytes(file));
}

void DrawStretchedTransparent(HDC dc, const RECT& rect, HBITMAP picture) {
  if (picture == nullptr) return;
  BITMAP size{};
  if (GetObjectW(picture, sizeof size, &size) == 0 || size.bmWidth <= 0) return;
  HDC source = CreateCompatibleDC(dc);
  // TransparentBlt reads from a device context, so the picture is selected into one in memory.
  HGDIOBJ old = SelectObject(source, picture);
  const COLORREF transparent = GetPixel(source, 0, 0);
  TransparentBlt(dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, source, 0,
                 0, size.bmWidth, size.bmHeight, transparent);
  // Put back before the context goes: a bitmap still selected into one cannot be deleted later.
  SelectObject(source, old);
  DeleteDC(source);
}

}  // namespace quillet

// Pictures of the pages.
#include "toolkit/wx/pictures.h"

#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include "resources/bitmaps.h"

namespace quillet {
namespace {

// Reads a whole file; empty when it cannot be read.
std::string ReadFileBytes(const std::string& file) {
  std::string bytes;
  if (FILE* in = std::fopen(file.c_str(), "rb")) {
    char buffer[65536];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0) bytes.append(buffer, got);
    std::fclose(in);
  }
  return bytes;
}

// Decodes BMP bytes; an invalid image when they are none. Decoding faults stay silent.
wxImage DecodeBmp(const std::string& bytes) {
  wxImage image;
  if (bytes.empty()) return image;
  wxLogNull quiet;
  wxMemoryInputStream stream(bytes.data(), bytes.size());
  image.LoadFile(stream, wxBITMAP_TYPE_BMP);
  return image;
}

}  // namespace

wxBitmap ResourceBitmap(std::string_view name) {
  const wxImage image = DecodeBmp(BitmapBytes(name));
  return image.IsOk() ? wxBitmap(image) : wxBitmap();
}

wxBitmap StretchedPicture(const std::string& file, int width, int height) {
  wxImage image = DecodeBmp(ReadFileBytes(file));
  if (!image.IsOk() || width <= 0 || height <= 0) return wxBitmap();
  image.SetMaskColour(image.GetRed(0, 0), image.GetGreen(0, 0), image.GetBlue(0, 0));
  // Nearest-pixel scaling keeps the transparent colour exact at the edges.
  image.Rescale(width, height, wxIMAGE_QUALITY_NEAREST);
  return wxBitmap(image);
}

}  // namespace quillet

// The bitmaps, drawn as pixel maps and encoded as 16-colour BMP files (4 bits per pixel,
// rows bottom-up, each row padded to 4 bytes).
#include "resources/bitmaps.h"

#include <array>
#include <cstdint>
#include <span>

#include "resources/resource_names.h"

namespace quillet {
namespace {

// A palette entry and the letter that stands for it in the pixel maps below.
struct PaletteColour {
  char letter;
  std::uint8_t red, green, blue;
};

// The 16 standard colours of a 16-colour display, in palette order:
//   k black  m maroon  n green  o olive  b navy  p purple  t teal  . light grey
//   g grey   r red     l lime   Y yellow B blue  f fuchsia a aqua  W white
constexpr std::array<PaletteColour, 16> kPalette = {{
    {'k', 0, 0, 0},
    {'m', 128, 0, 0},
    {'n', 0, 128, 0},
    {'o', 128, 128, 0},
    {'b', 0, 0, 128},
    {'p', 128, 0, 128},
    {'t', 0, 128, 128},
    {'.', 192, 192, 192},
    {'g', 128, 128, 128},
    {'r', 255, 0, 0},
    {'l', 0, 255, 0},
    {'Y', 255, 255, 0},
    {'B', 0, 0, 255},
    {'f', 255, 0, 255},
    {'a', 0, 255, 255},
    {'W', 255, 255, 255},
}};

constexpr std::uint8_t PaletteIndex(char letter) {
  for (std::size_t i = 0; i < kPalette.size(); ++i) {
    if (kPalette[i].letter == letter) return static_cast<std::uint8_t>(i);
  }
  return 7;  // never reached: MapIsValid rejects unknown letters at compile time
}

template <std::size_t N>
constexpr bool MapIsValid(const std::array<std::string_view, N>& rows) {
  for (std::string_view row : rows) {
    if (row.size() != rows[0].size()) return false;
    for (char c : row) {
      bool known = false;
      for (const PaletteColour& colour : kPalette) known = known || colour.letter == c;
      if (!known) return false;
    }
  }
  return true;
}

// A yellow folder on a grey ground, 18 x 16.
constexpr std::array<std::string_view, 16> kFolder = {
    "..................",  //
    "..................",  //
    "..kkkkk...........",  //
    ".kYWYWYk..........",  //
    "kYWYYYYYkkkkkkkk..",  //
    "kWYYYYYYYYYYYYYok.",  //
    "kYYYYYYYYYYYYYYok.",  //
    "kYYYYYYYYYYYYYYok.",  //
    "kYYYYYYYYYYYYYYok.",  //
    "kYYYYYYYYYYYYYYok.",  //
    "kYYYYYYYYYYYYYYok.",  //
    "kYYYYYYYYYYYYYYok.",  //
    "koooooooooooooook.",  //
    ".kkkkkkkkkkkkkkk..",  //
    "..................",  //
    "..................",  //
};

// A small form with a pencil on light grey, 16 x 16.
constexpr std::array<std::string_view, 16> kFormAndPencil = {
    "................",  //
    ".............kk.",  //
    ".kkkkkkkkkk.krrk",  //
    ".kWWWWWWWWkkYrk.",  //
    ".kWggggggWkYYk..",  //
    ".kWWWWWWWkYYk...",  //
    ".kWgggggkYYk....",  //
    ".kWWWWWkYYk.....",  //
    ".kWgggkYYkk.....",  //
    ".kWWWkWWkWk.....",  //
    ".kWgkWkggWk.....",  //
    ".kWkkWWWWWk.....",  //
    ".kWggggggWk.....",  //
    ".kWWWWWWWWk.....",  //
    ".kkkkkkkkkk.....",  //
    "................",  //
};

static_assert(MapIsValid(kFolder) && kFolder[0].size() == 18);
static_assert(MapIsValid(kFormAndPencil) && kFormAndPencil[0].size() == 16);

void Put16(std::string& out, std::uint32_t value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

void Put32(std::string& out, std::uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kPaletteSize = 16 * 4;

std::string EncodeBmp(std::span<const std::string_view> rows) {
  const auto height = static_cast<std::uint32_t>(rows.size());
  const auto width = static_cast<std::uint32_t>(rows[0].size());
  const std::uint32_t row_bytes = (width * 4 + 31) / 32 * 4;
  const std::uint32_t image_size = row_bytes * height;
  const std::uint32_t pixel_offset = kFileHeaderSize + kInfoHeaderSize + kPaletteSize;

  std::string out;
  out.reserve(pixel_offset + image_size);
  out += "BM";
  Put32(out, pixel_offset + image_size);
  Put32(out, 0);  // two reserved words
  Put32(out, pixel_offset);

  Put32(out, kInfoHeaderSize);
  Put32(out, width);
  Put32(out, height);  // positive: rows are stored bottom-up
  Put16(out, 1);       // planes
  Put16(out, 4);       // bits per pixel
  Put32(out, 0);       // no compression
  Put32(out, image_size);
  Put32(out, 0);   // horizontal resolution: none given
  Put32(out, 0);   // vertical resolution: none given
  Put32(out, 16);  // colours used
  Put32(out, 0);   // all colours important

  for (const PaletteColour& colour : kPalette) {
    out.push_back(static_cast<char>(colour.blue));
    out.push_back(static_cast<char>(colour.green));
    out.push_back(static_cast<char>(colour.red));
    out.push_back('\0');
  }

  for (std::size_t y = height; y-- > 0;) {
    std::string row(row_bytes, '\0');
    for (std::uint32_t x = 0; x < width; ++x) {
      const std::uint8_t index = PaletteIndex(rows[y][x]);
      // The left pixel of each pair sits in the high half of the byte.
      row[x / 2] = static_cast<char>(row[x / 2] | (x % 2 == 0 ? index << 4 : index));
    }
    out += row;
  }
  return out;
}

}  // namespace

std::string BitmapBytes(std::string_view name) {
  // BMPFOL and 1425 are the same folder; CHECKON and CHECKOFF the same form.
  if (SameResourceName(name, "BMPFOL") || SameResourceName(name, "1425")) return EncodeBmp(kFolder);
  if (SameResourceName(name, "CHECKON") || SameResourceName(name, "CHECKOFF")) {
    return EncodeBmp(kFormAndPencil);
  }
  return {};
}

}  // namespace quillet

// A picture drawn in cells with Unicode half blocks.
#include "toolkit/term/half_blocks.h"

#include <curses.h>

#include <algorithm>
#include <cstdlib>

#include "toolkit/term/screen.h"

namespace quillet {

int Colour256(std::uint32_t rgb) {
  const int r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
  static constexpr int kLevels[] = {0, 95, 135, 175, 215, 255};
  const auto level = [](int v) {
    int best = 0;
    for (int i = 1; i < 6; ++i) {
      if (std::abs(kLevels[i] - v) < std::abs(kLevels[best] - v)) best = i;
    }
    return best;
  };
  const int cr = level(r), cg = level(g), cb = level(b);
  const auto distance = [&](int rr, int gg, int bb) {
    return (rr - r) * (rr - r) + (gg - g) * (gg - g) + (bb - b) * (bb - b);
  };
  const int cube = 16 + 36 * cr + 6 * cg + cb;
  const int cube_distance = distance(kLevels[cr], kLevels[cg], kLevels[cb]);
  const int grey_step = std::clamp(((r + g + b) / 3 - 8 + 5) / 10, 0, 23);
  const int grey = 8 + grey_step * 10;
  return distance(grey, grey, grey) < cube_distance ? 232 + grey_step : cube;
}

void DrawHalfBlocks(const PixelImage& picture, const CellRect& rect) {
  const std::uint32_t transparent = picture.At(0, 0);
  const int pixel_rows = rect.rows * 2;
  for (int row = 0; row < rect.rows; ++row) {
    for (int col = 0; col < rect.cols; ++col) {
      // Nearest-pixel stretching keeps the transparent colour exact at the edges.
      const int x = col * picture.width / rect.cols;
      const std::uint32_t upper = picture.At(x, (2 * row) * picture.height / pixel_rows);
      const std::uint32_t lower = picture.At(x, (2 * row + 1) * picture.height / pixel_rows);
      const int fg = upper == transparent ? -1 : Colour256(upper);
      const int bg = lower == transparent ? -1 : Colour256(lower);
      move(rect.row + row, rect.col + col);
      if (fg < 0 && bg < 0) {
        addch(' ');
        continue;
      }
      // Where only the lower pixel shows, the lower half block draws it on the page's ground.
      const bool lower_only = fg < 0;
      // Pairs beyond the 256 that fit into attributes are passed on their own.
      int pair = TerminalScreen::PairOf(lower_only ? bg : fg, lower_only ? -1 : bg);
      attr_set(A_NORMAL, static_cast<short>(pair), &pair);
      addstr(lower_only ? "\u2584" : "\u2580");
      attrset(A_NORMAL);
    }
  }
}

}  // namespace quillet

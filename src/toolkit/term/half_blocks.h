// A picture drawn in cells with Unicode half blocks, two pixels a cell one above the other,
// in the nearest of the terminal's 256 colours; pixels of the colour of the top-left one show
// the page's ground.
#pragma once

#include <cstdint>

#include "toolkit/term/bmp_image.h"
#include "toolkit/term/geometry.h"

namespace quillet {

/// The nearest of a 256-colour terminal's colours to 0xRRGGBB: the colour cube or the grey ramp.
int Colour256(std::uint32_t rgb);
/// Draws `picture` stretched over `rect`.
void DrawHalfBlocks(const PixelImage& picture, const CellRect& rect);

}  // namespace quillet

// Icons drawn from a screen: the glyphs of a few chosen letters side by
// side, centred on a square of their background and enlarged pixel by
// pixel, so the icon is the game's own title in its own colours.
#pragma once

#include <string>
#include <string_view>

#include "console/screen.h"
#include "tools/pictures/screen_picture.h"

namespace vornula::pictures {

// A square image of `size` pixels. Each of `letters` (ASCII) is taken from
// its first cell on the screen, row by row; a letter's eight glyph columns
// are kept and the blank ninth dropped, so two letters make a square.
// Each pixel of the letters becomes a whole square of pixels, as many as
// fit, and what is left over is a border of the background: no pixel is
// drawn wider than another. The letters take at most `room` of the side
// (a maskable icon keeps them inside the circle a launcher may cut out).
// Throws std::runtime_error when a letter is not on the screen.
Image draw_icon(const Screen& screen, const Font& font, std::string_view letters, int size,
                double room = 1.0);

// The same icon as SVG, for any size: the background and one square of
// the letters' colour for each pixel of the letters, runs of a row joined.
std::string draw_svg_icon(const Screen& screen, const Font& font, std::string_view letters);

}  // namespace vornula::pictures

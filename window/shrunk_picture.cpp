/*
 * Scales the picture down by area averaging, in whole-number arithmetic. Fitting works out, for
 * each direction separately, which picture pixels every window pixel covers and with what weights;
 * drawing multiplies a row's weight by a column's and averages the colours under each pixel. The
 * tables must be fitted before a changed part is mapped to window pixels or drawn, and both read
 * them without changing them.
 */
#include "window/shrunk_picture.h"

#include <algorithm>
#include <cstring>

namespace vornula::window {

using render::kPictureHeight;
using render::kPictureWidth;

// Lengths are counted in `to`ths of the picture's pixel (a window's pixel
// is `from` of them), so every overlap is a whole number.
void ShrinkAxis::fit(int from, int to) {
  // Clamping keeps a zero size from dividing by zero below. With 720 onto 480, pixel 0 spans 0 to
  // 720 and weighs picture pixels 0 and 1 by 480 and 240; pixel 1 weighs pixels 1 and 2 by 240 and
  // 480.
  from_ = from;
  to_ = std::clamp(to, 1, from);
  std::size_t n = 0;
  for (int i = 0; i < to_; ++i) {
    const int low = i * from_, high = (i + 1) * from_;
    start_[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(n);
    first_[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(low / to_);
    for (int j = low / to_; j * to_ < high; ++j)
      weight_[n++] =
          static_cast<std::uint16_t>(std::min(high, (j + 1) * to_) - std::max(low, j * to_));
  }
  // One start past the last pixel, since count() subtracts neighbouring starts.
  start_[static_cast<std::size_t>(to_)] = static_cast<std::uint16_t>(n);
}

// Rounds the beginning down and the end up, so partly covered pixels count: at 720 onto 480,
// picture pixel 1 gives [0, 2).
void ShrinkAxis::reach(int from, int to, int& begin, int& end) const {
  begin = from * to_ / from_;
  end = std::min(to_, (to * to_ + from_ - 1) / from_);
}

void ShrunkPicture::fit(int width, int height) {
  across_.fit(kPictureWidth, width);
  down_.fit(kPictureHeight, height);
}

SDL_Rect ShrunkPicture::reach(const SDL_Rect& part) const {
  int left = 0, right = 0, top = 0, bottom = 0;
  across_.reach(part.x, part.x + part.w, left, right);
  down_.reach(part.y, part.y + part.h, top, bottom);
  return {left, top, right - left, bottom - top};
}

// The weights of a pixel's rows and columns multiply to at most the
// picture's 720×400, which times 255 still fits 32 bits.
std::uint32_t ShrunkPicture::average(const std::uint32_t* pixels, int x, int y) const {
  std::uint32_t red = 0, green = 0, blue = 0;
  const std::uint16_t* rows = down_.weights(y);
  const std::uint16_t* columns = across_.weights(x);
  for (int r = 0; r < down_.count(y); ++r) {
    const std::uint32_t* line = pixels + (down_.first(y) + r) * kPictureWidth + across_.first(x);
    for (int c = 0; c < across_.count(x); ++c) {
      std::uint8_t rgba[4];
      std::memcpy(rgba, &line[c], 4);
      const std::uint32_t weight = std::uint32_t{rows[r]} * columns[c];
      red += weight * rgba[0];
      green += weight * rgba[1];
      blue += weight * rgba[2];
    }
  }
  // Each pixel's weights add up to this; adding half of it rounds to nearest.
  constexpr std::uint32_t kWhole = std::uint32_t{kPictureWidth} * kPictureHeight;
  const auto mean = [](std::uint32_t sum) { return (sum + kWhole / 2) / kWhole; };
  return mean(red) | mean(green) << 8 | mean(blue) << 16;
}

// Nothing is clipped here: the area must lie within the fitted size and, once moved by left and
// top, within the surface.
void ShrunkPicture::draw(SDL_Surface& surface, const std::uint32_t* pixels, const SDL_Rect& area,
                         int left, int top) const {
  const int bytes = surface.format->BytesPerPixel;
  for (int y = area.y; y < area.y + area.h; ++y) {
    auto* at = static_cast<std::uint8_t*>(surface.pixels) +
               static_cast<std::ptrdiff_t>(top + y) * surface.pitch +
               static_cast<std::ptrdiff_t>(left + area.x) * bytes;
    for (int x = area.x; x < area.x + area.w; ++x, at += bytes) {
      const std::uint32_t rgb = average(pixels, x, y);
      const std::uint32_t value =
          SDL_MapRGB(surface.format, static_cast<Uint8>(rgb), static_cast<Uint8>(rgb >> 8),
                     static_cast<Uint8>(rgb >> 16));
      if (bytes == 2) {
        const auto half = static_cast<std::uint16_t>(value);
        std::memcpy(at, &half, 2);
      } else if (bytes == 4) {
        std::memcpy(at, &value, 4);
      } else {
        // Other pixel sizes, such as three bytes, go out lowest byte first.
        for (int i = 0; i < bytes; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
      }
    }
  }
}

}  // namespace vornula::window

// The picture shrunk for a window smaller than it, without a display: a
// change redraws every pixel of the window it touches, and only those.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "window/shrunk_picture.h"

namespace vornula::window {
namespace {

using render::kPictureHeight;
using render::kPictureWidth;

struct Surface {
  Surface(int width, int height)
      : s(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888)) {}
  ~Surface() { SDL_FreeSurface(s); }
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;
  bool operator==(const Surface& other) const {
    for (int y = 0; y < s->h; ++y)
      if (std::memcmp(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch,
                      static_cast<const std::uint8_t*>(other.s->pixels) + y * other.s->pitch,
                      static_cast<std::size_t>(s->w) * 4) != 0)
        return false;
    return true;
  }
  SDL_Surface* s;
};

// Thin strokes of one pixel, as a font's, on black.
std::vector<std::uint32_t> strokes(std::uint32_t seed) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kPictureWidth) * kPictureHeight);
  for (std::size_t i = 0; i < pixels.size(); ++i)
    if (((i + seed) * 2654435761u >> 13) % 3 == 0) pixels[i] = 0xFFAAAAAA;
  return pixels;
}

// A cell changed and only the pixels it reaches drawn again is the whole
// new picture drawn afresh, whatever the cell and the size, at the edges
// too; a rectangle's worth of the window is drawn, no more.
TEST(ShrunkPicture, AChangedPartRedrawsWhatItReaches) {
  const struct { int width, height; } sizes[] = {{640, 356}, {320, 178}, {719, 400}, {100, 56}};
  const SDL_Rect parts[] = {{0, 0, 9, 16}, {711, 384, 9, 16}, {351, 192, 18, 32}, {9, 16, 702, 16}};
  const std::vector<std::uint32_t> before = strokes(0), after_all = strokes(7);
  for (const auto& size : sizes)
    for (const SDL_Rect& part : parts) {
      SCOPED_TRACE(::testing::Message()
                   << size.width << "×" << size.height << " at " << part.x << "," << part.y);
      ShrunkPicture picture;
      picture.fit(size.width, size.height);
      ASSERT_EQ(picture.width(), size.width);
      ASSERT_EQ(picture.height(), size.height);
      std::vector<std::uint32_t> after = before;
      for (int y = part.y; y < part.y + part.h; ++y)
        for (int x = part.x; x < part.x + part.w; ++x)
          after[static_cast<std::size_t>(y * kPictureWidth + x)] =
              after_all[static_cast<std::size_t>(y * kPictureWidth + x)];
      const SDL_Rect whole{0, 0, size.width, size.height};
      const Surface changed(size.width, size.height), fresh(size.width, size.height);
      picture.draw(*changed.s, before.data(), whole, 0, 0);
      const SDL_Rect reached = picture.reach(part);
      picture.draw(*changed.s, after.data(), reached, 0, 0);
      picture.draw(*fresh.s, after.data(), whole, 0, 0);
      EXPECT_TRUE(changed == fresh);
      // At most a pixel more on each side than the part's share.
      EXPECT_LE(reached.w, part.w * size.width / kPictureWidth + 2);
      EXPECT_LE(reached.h, part.h * size.height / kPictureHeight + 2);
    }
}

// Where every pixel is one colour the mean is that colour exactly, and a
// line of one pixel in a shrink by two keeps about half its light.
TEST(ShrunkPicture, TheMeanKeepsColoursAndThinLinesShowLighter) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kPictureWidth) * kPictureHeight,
                                    0xFF5555FF);  // light red, as RGBA bytes
  ShrunkPicture picture;
  picture.fit(kPictureWidth / 2, kPictureHeight / 2);
  const Surface out(kPictureWidth / 2, kPictureHeight / 2);
  const SDL_Rect whole{0, 0, kPictureWidth / 2, kPictureHeight / 2};
  picture.draw(*out.s, pixels.data(), whole, 0, 0);
  const auto at = [&](int x, int y) {
    std::uint32_t value = 0;
    std::memcpy(&value, static_cast<const std::uint8_t*>(out.s->pixels) + y * out.s->pitch + x * 4,
                4);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(value, out.s->format, &r, &g, &b);
    return std::vector<int>{r, g, b};
  };
  EXPECT_EQ(at(17, 33), (std::vector<int>{0xFF, 0x55, 0x55}));
  // A white column of one pixel on black.
  for (std::uint32_t& pixel : pixels) pixel = 0;
  for (int y = 0; y < kPictureHeight; ++y)
    pixels[static_cast<std::size_t>(y * kPictureWidth + 101)] = 0xFFFFFFFF;
  picture.draw(*out.s, pixels.data(), whole, 0, 0);
  EXPECT_EQ(at(50, 10), (std::vector<int>{128, 128, 128}));
  EXPECT_EQ(at(49, 10), (std::vector<int>{0, 0, 0}));
}

}  // namespace
}  // namespace vornula::window

// The text mode's picture made smaller than its 720×400, for a screen with
// no room for it: each of the window's pixels is the average of the
// picture's pixels under it, each weighed by how much of it lies there, so
// every stroke of the font still shows (lighter where thin) and no row of
// a letter is dropped.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>

#include "render/cell_painter.h"

namespace vornula::window {

// One direction of the shrinking: which of the picture's pixels each of
// the window's covers, and how much of each.
class ShrinkAxis {
 public:
  // `from` of the picture's pixels onto `to` (1..from) of the window's.
  void fit(int from, int to);
  int size() const { return to_; }
  // The window's pixels [begin, end) that show the picture's [from, to).
  void reach(int from, int to, int& begin, int& end) const;

  // The first of the picture's pixels under the window's pixel `i`, how
  // many there are and their weights, which add up to the picture's size.
  int first(int i) const { return first_[static_cast<std::size_t>(i)]; }
  int count(int i) const {
    return start_[static_cast<std::size_t>(i) + 1] - start_[static_cast<std::size_t>(i)];
  }
  const std::uint16_t* weights(int i) const {
    return weight_.data() + start_[static_cast<std::size_t>(i)];
  }

 private:
  static constexpr std::size_t kMost = render::kPictureWidth;
  int from_ = 1, to_ = 1;
  std::array<std::uint16_t, kMost + 1> start_{};
  std::array<std::uint16_t, kMost> first_{};
  // Each of the picture's pixels is under at most two of the window's.
  std::array<std::uint16_t, 2 * kMost> weight_{};
};

class ShrunkPicture {
 public:
  // The picture at `width`×`height` (each at most the picture's own).
  void fit(int width, int height);
  int width() const { return across_.size(); }
  int height() const { return down_.size(); }
  // The window's pixels that show the picture's pixels `part`.
  SDL_Rect reach(const SDL_Rect& part) const;
  // Draws the window's pixels `area` of the picture `pixels` into
  // `surface`, the picture's top left at `left`, `top`.
  void draw(SDL_Surface& surface, const std::uint32_t* pixels, const SDL_Rect& area, int left,
            int top) const;

 private:
  std::uint32_t average(const std::uint32_t* pixels, int x, int y) const;

  ShrinkAxis across_, down_;
};

}  // namespace vornula::window

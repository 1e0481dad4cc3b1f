#include "window/window_frame.h"

#include <algorithm>
#include <cstring>

namespace vornula::window {

namespace {

using render::kCellHeight;
using render::kCellWidth;
using render::kPictureHeight;
using render::kPictureWidth;

// The part of the picture the painter's last paint changed: the rows'
// spans together, in the picture's pixels. Empty when nothing changed.
SDL_Rect changed_part(const render::CellPainter& painter) {
  int first_row = kRows, last_row = -1, first_column = kColumns, last_column = -1;
  for (int row = 0; row < kRows; ++row) {
    const render::ColumnSpan& span = painter.changed(row);
    if (span.empty()) continue;
    first_row = std::min(first_row, row);
    last_row = row;
    first_column = std::min(first_column, span.first);
    last_column = std::max(last_column, span.last);
  }
  if (last_row < 0) return {0, 0, 0, 0};
  return {first_column * kCellWidth, first_row * kCellHeight,
          (last_column - first_column + 1) * kCellWidth, (last_row - first_row + 1) * kCellHeight};
}

// The part of the picture that is not black, in the picture's pixels.
SDL_Rect lit_part(const std::uint32_t* pixels) {
  int left = kPictureWidth, right = -1, top = kPictureHeight, bottom = -1;
  for (int y = 0; y < kPictureHeight; ++y) {
    const std::uint32_t* row = pixels + y * kPictureWidth;
    for (int x = 0; x < kPictureWidth; ++x) {
      std::uint8_t rgba[4];
      std::memcpy(rgba, &row[x], 4);
      if ((rgba[0] | rgba[1] | rgba[2]) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = y;
    }
  }
  if (right < 0) return {0, 0, 0, 0};
  return {left, top, right - left + 1, bottom - top + 1};
}

void store(std::uint8_t* at, std::uint32_t value, int bytes) {
  if (bytes == 4) {
    std::memcpy(at, &value, 4);
    return;
  }
  if (bytes == 2) {
    const auto half = static_cast<std::uint16_t>(value);
    std::memcpy(at, &half, 2);
    return;
  }
  for (int i = 0; i < bytes; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace

void WindowFrame::place(const SDL_Surface& surface) {
  surface_ = &surface;
  width_ = surface.w;
  height_ = surface.h;
  scale_ = std::max(1, std::min(surface.w / kPictureWidth, surface.h / kPictureHeight));
  shrunk_ = surface.w < kPictureWidth || surface.h < kPictureHeight;
  int width = kPictureWidth * scale_, height = kPictureHeight * scale_;
  if (shrunk_) {
    // The side with less room sets the size, the other keeps the shape.
    const bool narrow = surface.w * kPictureHeight <= surface.h * kPictureWidth;
    width = narrow ? surface.w : (surface.h * kPictureWidth + kPictureHeight / 2) / kPictureHeight;
    height = narrow ? (surface.w * kPictureHeight + kPictureWidth / 2) / kPictureWidth : surface.h;
    shrunk_picture_.fit(width, height);
    width = shrunk_picture_.width();
    height = shrunk_picture_.height();
  }
  left_ = (surface.w - width) / 2;
  top_ = (surface.h - height) / 2;
  converted_ = false;  // a new surface may have another pixel format
}

void WindowFrame::draw(SDL_Surface& surface, const std::uint32_t* pixels, const SDL_Rect& part) {
  if (shrunk_) {
    shrunk_picture_.draw(surface, pixels, shrunk_picture_.reach(part), left_, top_);
    return;
  }
  const int bytes = surface.format->BytesPerPixel;
  const int columns = part.w, rows = part.h;
  const std::size_t line = static_cast<std::size_t>(columns * scale_ * bytes);
  for (int y = part.y; y < part.y + rows; ++y) {
    auto* row = static_cast<std::uint8_t*>(surface.pixels) +
                static_cast<std::ptrdiff_t>(top_ + y * scale_) * surface.pitch +
                static_cast<std::ptrdiff_t>(left_ + part.x * scale_) * bytes;
    std::uint8_t* at = row;
    const std::uint32_t* in = pixels + y * kPictureWidth + part.x;
    for (int x = 0; x < columns; ++x) {
      // The picture has sixteen colours: runs of one are common.
      if (!converted_ || in[x] != last_in_) {
        std::uint8_t rgba[4];
        std::memcpy(rgba, &in[x], 4);
        last_in_ = in[x];
        last_out_ = SDL_MapRGB(surface.format, rgba[0], rgba[1], rgba[2]);
        converted_ = true;
      }
      if (bytes == 4) {
        // The common case, a pixel a word: the same word `scale_` times.
        auto* words = reinterpret_cast<std::uint32_t*>(at);
        std::fill(words, words + scale_, last_out_);
        at += 4 * scale_;
        continue;
      }
      for (int k = 0; k < scale_; ++k, at += bytes) store(at, last_out_, bytes);
    }
    for (int k = 1; k < scale_; ++k) std::memcpy(row + k * surface.pitch, row, line);
  }
}

SDL_Rect WindowFrame::on_window(const SDL_Rect& part) const {
  if (shrunk_) {
    const SDL_Rect reached = shrunk_picture_.reach(part);
    return {left_ + reached.x, top_ + reached.y, reached.w, reached.h};
  }
  return {left_ + part.x * scale_, top_ + part.y * scale_, part.w * scale_, part.h * scale_};
}

bool WindowFrame::show(SDL_Window* window, const render::CellPainter& painter) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (surface == nullptr) return false;
  if (surface != surface_ || surface->w != width_ || surface->h != height_) {
    place(*surface);
    whole_ = true;
  }
  // The very first frame, on a window that is black to start with, sends
  // only what is lit: the rest of a new surface is not even touched yet,
  // and the whole window follows with the event that shows it.
  const bool first = first_ && whole_;
  const SDL_Rect part = first    ? lit_part(painter.pixels())
                        : whole_ ? SDL_Rect{0, 0, kPictureWidth, kPictureHeight}
                                 : changed_part(painter);
  if (part.w == 0) return false;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
  if (whole_ && !first) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  draw(*surface, painter.pixels(), part);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  const SDL_Rect shown = on_window(part);
  const int sent = whole_ && !first ? SDL_UpdateWindowSurface(window)
                                    : SDL_UpdateWindowSurfaceRects(window, &shown, 1);
  if (first) {
    first_ = false;
    return sent == 0;  // still to be drawn whole
  }
  whole_ = sent != 0;  // a frame that did not go out goes whole next time
  return sent == 0;
}

}  // namespace vornula::window

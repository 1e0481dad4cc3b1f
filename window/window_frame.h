// The text mode's picture in the window's own pixels: at the largest whole
// scale that fits, centred on black, drawn straight into the window's
// surface; in a window smaller than the picture, shrunk to fit it whole,
// its shape kept. Only the cells that changed since the last frame are scaled and
// sent to the display, so a blinking cursor costs a cell's pixels, not a
// screen's.
#pragma once

#include <SDL.h>

#include "render/cell_painter.h"
#include "window/shrunk_picture.h"

namespace vornula::window {

class WindowFrame {
 public:
  // The next frame draws everything: the window was resized, exposed or
  // its surface lost.
  void redraw_all() { whole_ = true; }
  // Shows what the painter's last paint changed (everything after
  // redraw_all()); false when nothing was sent to the display.
  bool show(SDL_Window* window, const render::CellPainter& painter);
  // The scale the picture was last drawn at (1 when shrunk).
  int scale() const { return scale_; }

 private:
  void place(const SDL_Surface& surface);
  // Scales rows first..last, columns from..to (in pixels of the picture).
  void draw(SDL_Surface& surface, const std::uint32_t* pixels, const SDL_Rect& part);
  // The window's pixels that show the picture's `part`.
  SDL_Rect on_window(const SDL_Rect& part) const;

  bool whole_ = true;
  bool first_ = true;                     // no frame has been shown yet
  const SDL_Surface* surface_ = nullptr;  // the one last drawn into
  int width_ = 0, height_ = 0;
  int scale_ = 1, left_ = 0, top_ = 0;
  bool shrunk_ = false;  // the window is smaller than the picture
  ShrunkPicture shrunk_picture_;
  // The last picture pixel converted and what it became.
  std::uint32_t last_in_ = 0, last_out_ = 0;
  bool converted_ = false;
};

}  // namespace vornula::window

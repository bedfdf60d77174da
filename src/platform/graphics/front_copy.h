#pragma once

#include <SDL.h>

#include <optional>

namespace kobalune {

// Copies parts of a window's back buffer to what the window shows, leaving the back buffer as it was. Where the
// driver can do that, the back buffer can keep the last frame itself, and a frame sends out only what it changed.
class FrontCopy {
 public:
  // None unless the renderer draws with OpenGL on an X display whose driver copies parts of a window.
  static std::optional<FrontCopy> Find(SDL_Renderer* renderer);

  // `part` is in pixels from the top left of a back buffer `height` pixels high.
  void Copy(const SDL_Rect& part, int height) const;
  // Whether the window is that large on the display now. Asks the display, so it takes a round trip.
  bool IsSized(int width, int height) const;

 private:
  FrontCopy(void* copy, void* query, void* display, unsigned long drawable)
      : copy(copy), query(query), display(display), drawable(drawable) {}

  // The driver's functions, and the display and the window that they work on.
  void* copy;
  void* query;
  void* display;
  unsigned long drawable;
};

}  // namespace kobalune

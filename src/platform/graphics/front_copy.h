#pragma once

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace kobalune {

// Copies parts of a window's back buffer to what the window shows, leaving the back buffer as it was. Where the
// driver can do that, the back buffer can keep the last frame itself, and a frame sends out only what it changed.
class FrontCopy {
 public:
  // None unless the renderer draws with OpenGL on an X display whose driver copies parts of a window, and the
  // processor does the drawing.
  static std::optional<FrontCopy> Find(SDL_Renderer* renderer);

  // The parts are in pixels from the top left of a back buffer `height` pixels high. Each waits until the display has
  // taken it, a round trip that costs the display and the game far more than copying a few thousand pixels more.
  void Copy(std::span<const SDL_Rect> parts, int height) const;
  // So parts are worth copying as one while that copies no more than this many pixels more than copying each.
  static constexpr int64_t kCopySlack = 256 * 256;
  // Waits as presenting a frame would have: for the display's next refresh, if the renderer waits for it.
  void WaitForRefresh();
  // Whether the window is that large on the display now. Asks the display, so it takes a round trip.
  bool IsSized(int width, int height) const;
  // The pixels that the display holds for the window, in rows from the top, with the alpha bytes left as they come;
  // none unless the window is shown at that size, all of it on the screen and under no other window, in pixels of 8
  // bits a colour.
  std::optional<std::vector<uint32_t>> Shown(int width, int height) const;

 private:
  using Clock = std::chrono::steady_clock;

  FrontCopy(void* copy, void* query, void* display, unsigned long drawable, std::chrono::milliseconds refresh)
      : copy(copy), query(query), display(display), drawable(drawable), refresh(refresh) {}

  // The driver's functions, and the display and the window that they work on.
  void* copy;
  void* query;
  void* display;
  unsigned long drawable;
  // How often the display shows a frame, or 0 when frames need not wait for it, and when it last did.
  std::chrono::milliseconds refresh;
  Clock::time_point refreshed{};
};

}  // namespace kobalune

/*
 * Runs a minimal render loop on its own thread as a baseline to measure against. The constructor
 * starts the thread and blocks until the window, renderer and picture exist, or rethrows what went
 * wrong while making them. From then on Run draws and counts frames until the jthread's destructor
 * requests a stop and joins.
 */
#include "bench/bare_loop.h"

#include <future>
#include <utility>
#include <vector>

#include "platform/desktop/step_timer.h"
#include "platform/graphics/sdl.h"

namespace kobalune {
namespace {

using Steady = std::chrono::steady_clock;

// Half covering, premultiplied, so that the driver blends every pixel.
constexpr uint32_t kPixel = 0x80603020;

SdlPtr<SDL_Texture> FullPicture(SDL_Renderer* renderer, SDL_Point size) {
  SdlPtr<SDL_Texture> picture = NewTexture(renderer, SDL_TEXTUREACCESS_STATIC, size.x, size.y);
  const std::vector<uint32_t> pixels(static_cast<size_t>(size.x) * size.y, kPixel);
  SDL_UpdateTexture(picture.get(), nullptr, pixels.data(), size.x * static_cast<int>(sizeof kPixel));
  return picture;
}

void Draw(SDL_Renderer* renderer, SDL_Texture* picture, SDL_Point size) {
  const auto x = static_cast<float>(size.x);
  const auto y = static_cast<float>(size.y);
  constexpr SDL_Color kWhole{255, 255, 255, 255};
  const SDL_Vertex corners[] = {
      {{0, 0}, kWhole, {0, 0}}, {{x, 0}, kWhole, {1, 0}}, {{x, y}, kWhole, {1, 1}}, {{0, y}, kWhole, {0, 1}}};
  // Two triangles that share the diagonal from corner 0 to corner 2 make up the quad.
  constexpr int kTriangles[] = {0, 1, 2, 0, 2, 3};
  SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
  SDL_RenderClear(renderer);
  SDL_RenderGeometry(renderer, picture, corners, 4, kTriangles, 6);
}

}  // namespace

BareLoop::BareLoop(SDL_Point size) {
  std::promise<void> shown;
  std::future<void> showing = shown.get_future();
  thread = std::jthread([this, size, &shown](const std::stop_token& stop) {
    bool told = false;
    try {
      // Each object here needs the one before it, and they are destroyed in reverse order on this
      // same thread when Run returns.
      const SdlVideo video(SdlVideo::Driver::Desktop);
      const SdlPtr<SDL_Window> window(SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                                       size.y, SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL));
      const SdlPtr<SDL_Renderer> renderer = NewRenderer(window.get(), SDL_RENDERER_PRESENTVSYNC);
      const SdlPtr<SDL_Texture> picture = FullPicture(renderer.get(), size);
      shown.set_value();
      told = true;
      Run(stop, renderer.get(), picture.get(), size);
    } catch (...) {
      // Once the constructor has been told, it may have returned and taken the promise with it, so
      // `shown` must not be touched again. A later exception leaves the thread and ends the
      // process.
      if (told) throw;
      shown.set_exception(std::current_exception());
    }
  });
  showing.get();
}

// As the game's loop: a frame is drawn and presented only when a step of the game is due, and the loop sleeps until
// then otherwise.
void BareLoop::Run(const std::stop_token& stop, SDL_Renderer* renderer, SDL_Texture* picture, SDL_Point size) {
  StepTimer timer;
  Steady::time_point last_frame = Steady::now();
  while (!stop.stop_requested()) {
    const Steady::time_point now = Steady::now();
    // Advance gets the time since the previous pass. However many steps are due, one pass presents
    // one frame.
    if (timer.Advance(now - std::exchange(last_frame, now)) == 0) {
      std::this_thread::sleep_for(timer.UntilNextStep());
    } else {
      Draw(renderer, picture, size);
      SDL_RenderPresent(renderer);
      ++presents;
    }
    // Events are taken off the queue and dropped, so that it does not fill up and the window keeps
    // answering the system.
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    }
  }
}

}  // namespace kobalune

#pragma once

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <string_view>

#include "engine/core/color.h"

namespace kobalune {

struct SdlDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

// Throws `problem` together with SDL's own account of it.
[[noreturn]] void ThrowSdlError(std::string_view problem);

// Keeps SDL's video running.
class SdlVideo {
 public:
  enum class Driver { Desktop, Offscreen };

  explicit SdlVideo(Driver driver);
  ~SdlVideo();
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;
};

// The graphics card's renderer for a window. The software one cannot blend premultiplied colours.
SdlPtr<SDL_Renderer> NewRenderer(SDL_Window* window, Uint32 flags = 0);

// A renderer that needs no display and leaves signals alone.
class HiddenWindow {
 public:
  explicit HiddenWindow(Vec2 size);

  SDL_Renderer* Renderer() const { return renderer.get(); }
  // Gives the window a new size, as a player does who drags its edge: the renderer's output follows at once. The
  // driver's surface behind it may keep its first size, but frames are read from the painter's sheet, which does not.
  void Resize(Vec2 size) { SDL_SetWindowSize(window.get(), RoundToInt(size.x), RoundToInt(size.y)); }

 private:
  SdlVideo video{SdlVideo::Driver::Offscreen};
  SdlPtr<SDL_Window> window;
  SdlPtr<SDL_Renderer> renderer;
};

// In pixels.
Vec2 OutputSize(SDL_Renderer* renderer);

inline SDL_Color ToSdl(Color color) {
  // Adding a half rounds rightly here, as the clamped value is never negative.
  const auto byte = [](float value) {
    return static_cast<Uint8>(std::clamp(value, 0.0F, 1.0F) * 255 + 0.5F);  // NOLINT(bugprone-incorrect-roundings)
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// A blend that keeps none of the source, and `kept` of the destination.
SDL_BlendMode ScalingBlend(SDL_BlendFactor kept);
// The usual blend of premultiplied colours, and one that adds the source times the destination.
SDL_BlendMode CoveringBlend();
SDL_BlendMode RevealingBlend();

// A smoothly sampled texture of premultiplied ARGB.
SdlPtr<SDL_Texture> NewTexture(SDL_Renderer* renderer, SDL_TextureAccess access, int width, int height);

// SDL's OpenGL renderers keep a framebuffer for each size of target and leave on it the last texture drawn on, even
// once that texture is destroyed: the driver then keeps the texture's pixels until another target of its size is
// drawn on. Takes the current target off its framebuffer, so that it goes whole when it is destroyed.
void LetGoOfTarget(SDL_Renderer* renderer);
// Destroys a texture that may have been drawn on, and leaves the renderer's target as it was.
void DropTarget(SDL_Renderer* renderer, SdlPtr<SDL_Texture>& texture);

}  // namespace kobalune

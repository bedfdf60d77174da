/*
 * Starts SDL's video, makes renderers and textures for premultiplied colours, and frees textures
 * that were drawn on. An SdlVideo has to exist before any window is made, and a renderer needs its
 * window first, which HiddenWindow gets from the order of its members. Failures to start or make
 * something are thrown with SDL's message, while a failed size query or change of target goes
 * unreported.
 */
#include "platform/graphics/sdl.h"

#include <fmt/core.h>

#include <csignal>
#include <stdexcept>
#include <string_view>

namespace kobalune {
namespace {

// Alpha goes through the same sum as the colours, which premultiplied pixels need to stay
// consistent.
SDL_BlendMode Blend(SDL_BlendFactor source, SDL_BlendFactor destination) {
  return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, source, destination,
                                    SDL_BLENDOPERATION_ADD);
}

}  // namespace

void ThrowSdlError(std::string_view problem) {
  throw std::runtime_error(fmt::format("{} ({})", problem, SDL_GetError()));
}

SdlVideo::SdlVideo(Driver driver) {
  if (driver == Driver::Offscreen) {
    // The override priority wins over a driver named in the environment. Both hints have to be set
    // before the video starts, which reads them.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else {
    // SDL takes over only signals that nobody has claimed, and a script's background job starts with this one ignored.
    std::signal(SIGINT, SIG_DFL);
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdlError("there is no display to open a window on");
}

SdlVideo::~SdlVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

SdlPtr<SDL_Renderer> NewRenderer(SDL_Window* window, Uint32 flags) {
  // Checked here so that a caller can pass on SDL_CreateWindow's result directly, while SDL's
  // error still tells of the window.
  if (window == nullptr) ThrowSdlError("the window cannot be opened");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SdlPtr<SDL_Renderer> renderer(
      SDL_CreateRenderer(window, -1, flags | SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
  if (!renderer) ThrowSdlError("there is no OpenGL driver to draw with");
  return renderer;
}

HiddenWindow::HiddenWindow(Vec2 size)
    : window(SDL_CreateWindow("", 0, 0, RoundToInt(size.x), RoundToInt(size.y), SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL)),
      renderer(NewRenderer(window.get())) {}

Vec2 OutputSize(SDL_Renderer* renderer) {
  SDL_Point size{};
  SDL_GetRendererOutputSize(renderer, &size.x, &size.y);
  return {static_cast<float>(size.x), static_cast<float>(size.y)};
}

// With the source's alpha as `kept`, a source alpha of 0.25 turns 0.8 into 0.2.
SDL_BlendMode ScalingBlend(SDL_BlendFactor kept) { return Blend(SDL_BLENDFACTOR_ZERO, kept); }

SDL_BlendMode CoveringBlend() { return Blend(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA); }

// The result is destination × (1 + source): 0.4 under a source of 0.5 becomes 0.6.
SDL_BlendMode RevealingBlend() { return Blend(SDL_BLENDFACTOR_DST_COLOR, SDL_BLENDFACTOR_ONE); }

SdlPtr<SDL_Texture> NewTexture(SDL_Renderer* renderer, SDL_TextureAccess access, int width, int height) {
  SdlPtr<SDL_Texture> texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, access, width, height));
  if (!texture || SDL_SetTextureBlendMode(texture.get(), CoveringBlend()) != 0)
    ThrowSdlError("a texture cannot be made");
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

void LetGoOfTarget(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0) return;
  const std::string_view name(info.name);
  if (name != "opengl" && name != "opengles2") return;
  using Attach = void (*)(unsigned target, unsigned attachment, unsigned kind, unsigned texture, int level);
  static const auto attach = reinterpret_cast<Attach>(SDL_GL_GetProcAddress("glFramebufferTexture2D"));
  constexpr unsigned kFramebuffer = 0x8D40;
  constexpr unsigned kColour = 0x8CE0;
  constexpr unsigned kTexture2D = 0x0DE1;
  if (attach != nullptr) attach(kFramebuffer, kColour, kTexture2D, 0, 0);
}

// LetGoOfTarget works on the framebuffer that is bound, so the texture becomes the target for a
// moment. If it was the target already, the window takes its place, since the texture is about to
// go.
void DropTarget(SDL_Renderer* renderer, SdlPtr<SDL_Texture>& texture) {
  if (!texture) return;
  SDL_Texture* const target = SDL_GetRenderTarget(renderer);
  SDL_SetRenderTarget(renderer, texture.get());
  LetGoOfTarget(renderer);
  SDL_SetRenderTarget(renderer, target == texture.get() ? nullptr : target);
  texture.reset();
}

}  // namespace kobalune

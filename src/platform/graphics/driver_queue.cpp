#include "platform/graphics/driver_queue.h"

#include <string_view>

namespace kobalune {
namespace {

// What the drivers of this kind call themselves.
bool DrawsOnTheProcessor(const char* renderer) {
  const std::string_view name = renderer != nullptr ? renderer : "";
  for (const std::string_view kind : {"llvmpipe", "softpipe", "swrast"}) {
    if (name.find(kind) != std::string_view::npos) return true;
  }
  return false;
}

}  // namespace

DriverQueue::DriverQueue(SDL_Renderer* target) : renderer(target) {
  constexpr unsigned kRendererName = 0x1F01;  // GL_RENDERER
  SDL_RendererInfo info{};
  if (renderer == nullptr || SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengl")
    return;
  using GetString = const unsigned char* (*)(unsigned);
  const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (get_string == nullptr || !DrawsOnTheProcessor(reinterpret_cast<const char*>(get_string(kRendererName)))) return;
  finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
}

// The renderer's batch goes to the driver first.
void DriverQueue::Finish() {
  SDL_RenderFlush(renderer);
  finish();
}

}  // namespace kobalune

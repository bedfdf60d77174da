#include "platform/graphics/driver_queue.h"

#include <string_view>

namespace kobalune {
namespace {

// The names and values of OpenGL's that are needed here.
constexpr unsigned kRendererName = 0x1F01;
constexpr unsigned kCommandsComplete = 0x9117;
constexpr unsigned kFlushCommands = 0x1;
constexpr uint64_t kForever = ~uint64_t{0};

// What the drivers of this kind call themselves.
bool DrawsOnTheProcessor(const char* renderer) {
  const std::string_view name = renderer != nullptr ? renderer : "";
  for (const std::string_view kind : {"llvmpipe", "softpipe", "swrast"}) {
    if (name.find(kind) != std::string_view::npos) return true;
  }
  return false;
}

template <class Function>
void Find(Function& function, const char* name) {
  function = reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

}  // namespace

DriverQueue::DriverQueue(SDL_Renderer* target) : renderer(target) {
  SDL_RendererInfo info{};
  if (renderer == nullptr || SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengl")
    return;
  const unsigned char* (*get_string)(unsigned) = nullptr;
  Find(get_string, "glGetString");
  if (get_string == nullptr || !DrawsOnTheProcessor(reinterpret_cast<const char*>(get_string(kRendererName)))) return;
  Find(wait, "glClientWaitSync");
  Find(forget, "glDeleteSync");
  if (wait != nullptr && forget != nullptr) Find(fence, "glFenceSync");
}

DriverQueue::~DriverQueue() {
  if (handed != nullptr) forget(handed);
}

// The renderer's batch goes to the driver first. A fence hands the driver all that it has been given.
void DriverQueue::HandOver() {
  SDL_RenderFlush(renderer);
  if (handed != nullptr) {
    wait(handed, kFlushCommands, kForever);
    forget(handed);
  }
  handed = fence(kCommandsComplete, 0);
}

}  // namespace kobalune

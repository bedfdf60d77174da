#include "platform/graphics/driver_queue.h"

#include "platform/graphics/renderer_kind.h"

namespace kobalune {
namespace {

// The names and values of OpenGL's that are needed here.
constexpr unsigned kCommandsComplete = 0x9117;
constexpr unsigned kFlushCommands = 0x1;
constexpr uint64_t kForever = ~uint64_t{0};

template <class Function>
void Find(Function& function, const char* name) {
  function = reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

}  // namespace

DriverQueue::DriverQueue(SDL_Renderer* target) : renderer(target) {
  if (!DrawsOnTheProcessor(renderer)) return;
  Find(wait, "glClientWaitSync");
  Find(forget, "glDeleteSync");
  Find(flush, "glFlush");
  if (wait != nullptr && forget != nullptr && flush != nullptr) Find(fence, "glFenceSync");
}

DriverQueue::~DriverQueue() {
  if (handed != nullptr) forget(handed);
}

// The renderer's batch goes to the driver first. A fence hands the driver all that it has been given, before the wait
// for what it was handed the time before: the raster threads then go straight on to the new draws, rather than
// standing idle while the game learns that they are done and hands them more.
void DriverQueue::HandOver() {
  draws = 0;
  SDL_RenderFlush(renderer);
  Sync handing = fence(kCommandsComplete, 0);
  if (handed != nullptr) {
    wait(handed, kFlushCommands, kForever);
    forget(handed);
  }
  handed = handing;
}

void DriverQueue::HandOverAll() {
  SDL_RenderFlush(renderer);
  if (fence != nullptr) flush();
}

}  // namespace kobalune

#pragma once

#include <SDL.h>

namespace kobalune {

// A driver that draws on the processor keeps all that a frame asks of it until it has drawn it, and for each draw
// that changes texture or blending a copy of all its state, of tens of kilobytes. A busy frame asks for hundreds of
// such draws, so the driver would hold tens of megabytes for it, and the allocator keeps them after. Every so many
// draws it is made to finish what it has been given, which frees that at once and costs it little, as it draws a
// renderer's batch only when the batch is flushed anyway. A driver with a graphics card is left to itself.
class DriverQueue {
 public:
  explicit DriverQueue(SDL_Renderer* target);

  // Before each draw.
  void Note() {
    if (finish != nullptr && ++draws % kDrawsAtOnce == 0) Finish();
  }

  static constexpr int kDrawsAtOnce = 128;

 private:
  void Finish();

  SDL_Renderer* renderer;
  // None but for a driver that draws on the processor.
  void (*finish)() = nullptr;
  int draws = 0;
};

}  // namespace kobalune

#pragma once

#include <SDL.h>

#include <cstdint>

namespace kobalune {

// A driver that draws on the processor keeps all that a frame asks of it until it has drawn it, and for each draw
// that changes texture or blending a copy of all its state, of tens of kilobytes. A busy frame asks for hundreds of
// such draws, so the driver would hold tens of megabytes for it, and the allocator keeps them after. So every so many
// draws the game hands the driver all that it has asked for so far, and waits until the driver has drawn what was
// handed over the time before: the driver never holds more than twice that many draws, and draws the ones while it is
// given the next. A driver with a graphics card is left to itself.
class DriverQueue {
 public:
  explicit DriverQueue(SDL_Renderer* target);
  DriverQueue(const DriverQueue&) = delete;
  DriverQueue& operator=(const DriverQueue&) = delete;
  ~DriverQueue();

  // Before each draw.
  void Note() {
    if (fence != nullptr && ++draws >= draws_at_once) HandOver();
  }

  // Hands the driver all that it has been given, without waiting for it to be drawn.
  void HandOverAll();

  // A frame that paints on layers has the driver hold several times as much for each draw, so it hands them over
  // more often.
  void PaintsOnLayers(bool on_layers) { draws_at_once = on_layers ? kDrawsAtOnceOnLayers : kDrawsAtOnce; }

  static constexpr int kDrawsAtOnce = 64;
  static constexpr int kDrawsAtOnceOnLayers = 16;

 private:
  // The driver's token for a point in what it has been given.
  using Sync = void*;

  void HandOver();

  SDL_Renderer* renderer;
  // None but for a driver that draws on the processor.
  Sync (*fence)(unsigned condition, unsigned flags) = nullptr;
  unsigned (*wait)(Sync sync, unsigned flags, uint64_t nanoseconds) = nullptr;
  void (*forget)(Sync sync) = nullptr;
  void (*flush)() = nullptr;
  // Passed once the driver has drawn what it was handed last.
  Sync handed = nullptr;
  int draws = 0;
  int draws_at_once = kDrawsAtOnce;
};

}  // namespace kobalune

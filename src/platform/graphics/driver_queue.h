#pragma once

#include <SDL.h>

#include <cstdint>
#include <span>
#include <vector>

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

  // Draws the triangles that `order` makes of `corners` with the texture. The renderer looks over every corner that it
  // is given before it draws, so only those that the triangles use are handed to it: a group of a few quads out of a
  // batch of thousands would otherwise cost as much as all of them, and a busy frame makes hundreds of such groups.
  void Draw(SDL_Renderer* target, SDL_Texture* texture, std::span<const SDL_Vertex> corners,
            std::span<const int> order);

  // Hands the driver all that it has been given, without waiting for it to be drawn.
  void HandOverAll();

  static constexpr int kDrawsAtOnce = 64;

 private:
  // The driver's token for a point in what it has been given.
  using Sync = void*;

  // Before each draw.
  void Note() {
    if (fence != nullptr && ++draws % kDrawsAtOnce == 0) HandOver();
  }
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
  // The order of the last draw, counted from the first corner that it uses.
  std::vector<int> rebased;
};

}  // namespace kobalune

#pragma once

#include <SDL.h>

#include <atomic>
#include <thread>

namespace kobalune {

// The least that a window of the game's could do: a loop paced as the game's own, that clears the window and covers
// it with one blended, textured quad in each frame that it presents. It runs on a thread of its own from when its
// window shows until it is destroyed, so that it and the driver's threads are all that this process spends.
class BareLoop {
 public:
  explicit BareLoop(SDL_Point size);

  int Presents() const { return presents; }

 private:
  void Run(const std::stop_token& stop, SDL_Renderer* renderer, SDL_Texture* picture, SDL_Point size);

  std::atomic<int> presents = 0;
  std::jthread thread;
};

}  // namespace kobalune

#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/system/input.h"
#include "engine/system/platform.h"

namespace kobalune {

// The running engine, as the loop that drives it sees it. There is one at a time, and it takes all objects with it.
class World {
 public:
  World(const Platform& services, uint64_t seed, Vec2 size);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  static World& Current();

  // One frame of 1/80 s.
  void Step();

  // Input waits in a queue, one press or release a frame. Points are pixels from the bottom left.
  void PointerDown(Vec2 position);
  void PointerMove(Vec2 position);
  void PointerUp();
  void PressBack() { ++back_presses; }

  // Tells the game that it has gone to the background or come back. Nobody steps it in between.
  void SetPaused(bool pause);
  bool IsPaused() const { return paused; }
  // Tells the game that it is closing, and flushes the store.
  void Quit();

  struct Mail {
    std::string object_name;
    std::string method;
    std::string text;
  };

  const Platform platform;
  Vec2 screen_size;
  int64_t frame = 0;
  Pointer pointer;
  bool back_pressed = false;
  bool quit_requested = false;
  std::vector<Mail> mailbox;

 private:
  void TakeInput();
  void DeliverMail();
  void RetryFailedFlush();

  std::deque<Pointer> pointer_changes;
  // Where the pointer will be once the queue is empty, and whether it will be down.
  Vec2 latest_position;
  bool latest_down = false;
  int back_presses = 0;
  bool paused = false;
};

}  // namespace kobalune

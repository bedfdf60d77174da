#pragma once

#include "engine/engine.h"

namespace kobalune {

// The puzzle's 30 seconds and their gauge.
class PuzzleClock : public Component {
 public:
  static constexpr float GAME_TIME = 30;

  void Declare(Fields& fields) override;

  void SetRunning(bool running);
  // One frame of play; true at each tenth of a second.
  bool Advance();
  bool IsUp() const;
  // Adds the time that a run without a customer earns: less, the longer the game has gone on.
  void PlayTimerAnim();

  float remaining_time = GAME_TIME;
  float play_time = 0;
  Ref<SpriteRenderer> gauge_timer;
  // The bar that flashes the extra time.
  Ref<SpriteRenderer> gauge_plus;

 private:
  void Fill(SpriteRenderer& bar) const;

  Ref<SpriteRenderer> gauge_sp;
  int frames = 0;
};

}  // namespace kobalune

/*
 * Counts the remaining time down and shows it as a bar. Time passes only through calls of Advance,
 * one for each frame of play, so a caller stops the clock by not calling it. Beside the countdown,
 * play_time grows up to its limit and makes the bonus of PlayTimerAnim smaller.
 */
#include "game/minigames/puzzle_clock.h"

#include "game/data/sprite_common.h"
#include "game/scene/sound.h"

namespace kobalune {
namespace {

constexpr int kFramesOfATick = 8;
constexpr float kTick = 0.1F;
constexpr float kGaugeWidth = 2.12F;
constexpr float kHurryTime = 8;
constexpr float kHurryPitch = 1.2F;
constexpr float kPlayTimeLimit = 50;
constexpr float kBonusForEachSecondLeft = 0.03F;
constexpr Color kGaugeFullColor = Color::Hex(0x86C66C);
constexpr Color kGaugeLimitColor = Color::Hex(0xF4667B);
// Bright, so that extra time never reads as the clock running out.
constexpr Color kGaugePlusColor = Color::Hex(0x00C4FF);

}  // namespace

KOBALUNE_COMPONENT(PuzzleClock);

void PuzzleClock::Declare(Fields& fields) {
  fields("gauge_sp", gauge_sp);
  fields("gauge_plus", gauge_plus);
  fields("gauge_timer", gauge_timer);
}

void PuzzleClock::SetRunning(bool running) { gauge_timer->sprite = SpriteCommon::GetPuzzleTimer(running ? 1 : 0); }

// What is left after 300 subtractions of a tenth is rounding, not time.
bool PuzzleClock::IsUp() const { return remaining_time < kTick / 10; }

bool PuzzleClock::Advance() {
  play_time = std::min(play_time + Time::kDelta, kPlayTimeLimit);
  // Frames 1 to 7 end here, and the 8th takes off the first tenth.
  if (++frames % kFramesOfATick != 0) return false;
  remaining_time -= kTick;
  const bool hurry = remaining_time < kHurryTime;
  Fill(*gauge_sp);
  gauge_sp->color = hurry ? kGaugeLimitColor : kGaugeFullColor;
  // Set anew at each tick, since a bonus can lift the time above 8 again and the end must not
  // leave the music fast.
  Sound::SetBgmPitch(hurry && !IsUp() ? kHurryPitch : 1);
  return true;
}

void PuzzleClock::PlayTimerAnim() {
  Sound::PlaySe(SeType::Gift);
  // After 10 seconds of play a bonus is (50 - 10) * 0.03 = 1.2 seconds, and from 50 on it is
  // nothing. The total never passes 30.
  remaining_time = std::min(GAME_TIME, remaining_time + (kPlayTimeLimit - play_time) * kBonusForEachSecondLeft);
  // The main bar is left alone here and catches up at the next tick.
  Fill(*gauge_plus);
  gauge_plus->color = kGaugePlusColor;
  Owner()->Get<ClipPlayer>()->Play("TimerExpansion");
}

void PuzzleClock::Fill(SpriteRenderer& bar) const {
  // 15 seconds fill 1.06, half the width; rounding below zero must not give a negative size.
  bar.size.x = std::max(0.0F, remaining_time * kGaugeWidth / GAME_TIME);
}

}  // namespace kobalune

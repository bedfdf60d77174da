/*
 * Keeps play counts and wait start times for the puzzle and dig games, in memory and in the save.
 * The puzzle also has a ready flag, which WaitStartTime leaves alone.
 */
#include "engine/engine.h"
#include "game/data/data.h"
#include "game/data/stored.h"

namespace kobalune {

using enum SaveKey;

void Data::LoadPuzzleData() {
  puzzle_data.time = Stored(PUZZLE_WAIT_TIME).Time();
  puzzle_data.play_count = Stored(PUZZLE_PLAY_COUNT).Int(0);
  puzzle_data.ready_flag = Stored(PUZZLE_READY).Int(YES);
}

void Data::SetPuzzleReady(int flag) { Stored(PUZZLE_READY).Put(puzzle_data.ready_flag, flag); }
void Data::SetPuzzlePlayCount() { Stored(PUZZLE_PLAY_COUNT).Add(puzzle_data.play_count, 1); }

void Data::WaitStartTime() {
  puzzle_data.time = Clock::Now();
  Stored(PUZZLE_WAIT_TIME).WriteTime(puzzle_data.time);
}

void Data::LoadDigData() {
  dig_data.time = Stored(DIG_WAIT_TIME).Time();
  dig_data.play_count = Stored(DIG_PLAY_COUNT).Int(0);
}

void Data::SetDigPlayCount() { Stored(DIG_PLAY_COUNT).Add(dig_data.play_count, 1); }

void Data::SetDigTime(bool skip) {
  constexpr int kGamesWithoutWait = 2;
  // The count is read as it stands: at 0 or 1 no start time is set.
  if (dig_data.play_count < kGamesWithoutWait) return;
  // Skipping moves the start back by the whole WaitTime, so the wait has already run out.
  dig_data.time = Clock::Now() - (skip ? DigData::WaitTime * _1000msec : 0);
  Stored(DIG_WAIT_TIME).WriteTime(dig_data.time);
}

}  // namespace kobalune

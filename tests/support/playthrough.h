#pragma once

#include <gmock/gmock.h>

#include <functional>

#include "play/player.h"
#include "support/temp_folder.h"

namespace kobalune {

// A test that plays the real game, once or several times over on one save.
class Playthrough : public testing::Test {
 protected:
  Playthrough();

  // Starts the game in a process of its own, plays `script` and closes the game. Any fault fails the test.
  // Only the save outlasts the run. `options.settings` is used up, and the next run starts where this one's clock
  // ended.
  void Play(const std::function<void(Player&)>& script);
  // Throws the save away, so that the next run starts a new game at the first clock, with the given seed.
  void StartAfresh(uint64_t seed);

  TempFolder folder;
  SimulationOptions options;
};

// Where a run of the tests keeps its notes: a file for each test that ran, in which a play-through notes a line
// "button KIND" or "screen KIND" for each kind of button that it pressed and screen that it opened. Empty when
// nothing asks for notes.
std::filesystem::path PressRecords();
std::filesystem::path PressRecordOf(const testing::TestInfo& test);

// Steps until the condition holds, or fails and leaves the function.
#define ASSERT_SOON(player, condition, seconds) \
  ASSERT_TRUE((player).WaitUntil([&] { return static_cast<bool>(condition); }, seconds)) << "never held: " #condition

}  // namespace kobalune

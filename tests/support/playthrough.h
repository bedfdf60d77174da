#pragma once

#include <gmock/gmock.h>

#include <functional>

#include "play/player.h"
#include "support/temp_folder.h"

namespace kobalune {

// A test that plays the real game, once or several times over on one save.
class Playthrough : public testing::Test {
 protected:
  Playthrough() { options.data_dir = folder.path; }

  // Starts the game in a process of its own, plays `script` and closes the game. Any fault fails the test.
  // Only the save outlasts the run. `options.settings` is used up, and the next run starts where this one's clock
  // ended.
  void Play(const std::function<void(Player&)>& script);

  TempFolder folder;
  SimulationOptions options;
};

// Steps until the condition holds, or fails and leaves the function.
#define ASSERT_SOON(player, condition, seconds) \
  ASSERT_TRUE((player).WaitUntil([&] { return static_cast<bool>(condition); }, seconds)) << "never held: " #condition

}  // namespace kobalune

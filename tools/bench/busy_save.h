#pragma once

#include "play/simulation.h"
#include "support/temp_folder.h"

namespace kobalune {

// Who works at the first wagon: its three dogs, or the player's own dog alone.
enum class FirstWagon { Staffed, MainDogAlone };

// The save with the most to do: five areas fully staffed, and at the first wagon a full queue, 50 pieces and night.
// With the main dog alone there, it is as rich a save in which nothing goes on at the first wagon.
class BusySave {
 public:
  explicit BusySave(FirstWagon first = FirstWagon::Staffed);

  // Starts the game on it.
  SimulationOptions options;

 private:
  TempFolder folder;
};

}  // namespace kobalune

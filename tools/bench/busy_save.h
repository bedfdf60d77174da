#pragma once

#include "play/simulation.h"
#include "support/temp_folder.h"

namespace kobalune {

// The save with the most to do: five areas fully staffed, and at the first wagon a full queue, 50 pieces and night.
class BusySave {
 public:
  BusySave();

  // Starts the game on it.
  SimulationOptions options;

 private:
  TempFolder folder;
};

}  // namespace kobalune

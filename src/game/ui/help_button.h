#pragma once

#include "game/ui/help_spots.h"
#include "game/ui/widget.h"

namespace kobalune {

// A "?" button. It floats over everything, keeps to its spot, and goes when the thing that it explains does.
class HelpButton : public Widget {
 public:
  static void Create(Ref<HelpSpots> owner, const HelpSpots::Spot& spot);

  void LateUpdate() override;

  Ref<HelpSpots> spots;
  HelpSpots::Spot spot;
};

}  // namespace kobalune

#pragma once

#include "game/ui/help_id.h"
#include "game/ui/widget.h"

namespace kobalune {

// A balloon with one of the Japanese explanations, sized to its words.
class HelpText : public Widget {
 public:
  // It is centred across the screen, with its middle at `height`.
  static Ref<HelpText> Create(HelpId id, float height);
  static StyledText Words(HelpId id);

  HelpId scene_type = HelpId::None;
};

}  // namespace kobalune

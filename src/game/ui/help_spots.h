#pragma once

#include "engine/engine.h"
#include "game/ui/help_id.h"

namespace kobalune {

// Says where the "?" buttons of a screen, a panel or a bar go.
class HelpSpots : public Component {
 public:
  // At `pos` from the object that is explained, by default this one. A hidden object gets no button.
  struct Spot {
    void Declare(Fields& fields);

    HelpId id = HelpId::None;
    Ref<Object> on;
    Vec2 pos;
  };

  void Declare(Fields& fields) override;
  void OnStart() override;

  void SetHelpButton();

  List<Spot> spots;
  // The height on the screen of the balloons' middle.
  float balloon = 0;
  // A panel that covers its screen: while it shows, the screen's own spots get no buttons.
  bool covers = false;
  // Its buttons are there from the start, without the help mode, and a second press closes the balloon.
  bool standing = false;
  Layer touch_layer = Layer::UI;
};

}  // namespace kobalune

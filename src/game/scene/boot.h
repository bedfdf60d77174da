#pragma once

#include "engine/engine.h"

namespace kobalune {

class TouchManager;

// Starts the game under the title: brings up what every scene needs, then goes to the first one.
class Boot : public Component {
 public:
  // Installs the bridge to the host, unless that has been done.
  static void InitExteriorObj();

  void OnCreate() override;

  Ref<TouchManager> tm;

 private:
  void LoadGame();
  Routine OfferDogs();

  Ref<SpriteRenderer> title;
};

}  // namespace kobalune

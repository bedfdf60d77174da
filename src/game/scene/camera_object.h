#pragma once

#include "engine/engine.h"

namespace kobalune {

// Slides the main camera after the main dog.
class CameraObject : public Component {
 public:
  enum class Placing { None = -1, Default, Flyer, Pool, Max };

  static inline Ref<CameraObject> instance;

  static void Init();
  static void Move(Placing to);

  void Update() override;

 private:
  Placing placing = Placing::None;  // none while it is still
};

}  // namespace kobalune

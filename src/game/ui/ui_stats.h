#pragma once

#include "engine/engine.h"

namespace kobalune {

// The statistics screen.
class UIStats : public Component {
 public:
  static inline Ref<UIStats> instance;

  static bool IsOpen() { return static_cast<bool>(instance); }
};

}  // namespace kobalune

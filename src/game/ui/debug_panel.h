#pragma once

#include "engine/engine.h"

namespace kobalune {

class Manager;

// For developers: adds coins or bones, and skips the first missions. The settings' template hides its button.
class DebugPanel : public Component {
 public:
  static void Show(Ref<Manager> m, Ref<Object> parent);
  static void OnDelete();

 private:
  void Bind(std::string_view button, bool available, bool once, void (*action)());

  static inline Ref<DebugPanel> instance;
  Ref<Manager> m;
};

}  // namespace kobalune

#pragma once

#include "engine/engine.h"

namespace kobalune {

// Forty walking figures that are sorted by their height on the screen and renumbered every fourth frame.
class Crowd final : public Component {
 public:
  void OnCreate() override;
  void Update() override;

 private:
  struct Figure {
    Ref<Object> object;
    List<Ref<SpriteRenderer>> sprites;
    float speed = 0;
  };

  void Renumber();

  List<Figure> figures;
};

}  // namespace kobalune

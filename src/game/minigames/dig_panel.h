#pragma once

#include "engine/engine.h"
#include "game/minigames/dig_layout.h"

namespace kobalune {

class Finger;
class TouchEvent;

// One cell of soil in the dig game.
class DigPanel : public Component {
 public:
  using eType = DigType;

  // A picture of what can be found.
  static Ref<Object> CreateContents(DigType kind, Ref<Object> parent);

  void Declare(Fields& fields) override;
  void OnCreate() override;

  void SetTouchable(bool touchable);
  // Opens the cell and reports what it held to the game.
  void Digging();
  // Makes it touchable under the pointing finger.
  void SetFinger();

  DigType type = DigType::None;
  bool dug = false;

 private:
  Routine Uncover(Ref<Object> hole);

  Ref<TouchEvent> touch;
  Ref<SpriteRenderer> sp;
  Ref<Finger> finger;
};

}  // namespace kobalune

#pragma once

#include "game/kitchen/drop_area.h"

namespace kobalune {

// The kitchen's trash can.
class Trash : public DropArea {
 public:
  void OnMessage(Message& message) override;
  void SetOutline();
  void ClearOutline();
  // Hops once to ask for a burnt crepe, unless it is still moving.
  void Jump();
  void Swallow();

 private:
  void Play(std::string_view clip);
  void EndTrashAnim() { moving = false; }

  bool moving = false;
};

}  // namespace kobalune

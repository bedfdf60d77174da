#pragma once

#include "game/scene/field.h"

namespace kobalune {

class CharacterMainChange;

// The stage that opens over the office. Whoever is put on its stand can be made the main dog.
class FieldMainChange final : public Field {
 public:
  void InitOver(Ref<Field> office);
  Ref<Territory> GetDefaultTerritory() override;
  void Update() override;
  Vec2 GetFrameCenter() override { return jobs->GetFrameCenter(); }
  Vec2 GetFrameSize() override { return jobs->GetFrameSize(); }
  float GetAwningDepth() override { return jobs->GetAwningDepth(); }

  bool IsCurrent(Ref<CharacterMainChange> dog) const { return current == dog; }
  void LeaveStand(Ref<CharacterMainChange> dog);
  void EnterStand(Ref<CharacterMainChange> dog);

  // Swaps the two dogs, and loads the scene anew a little later. Until then nothing may close the screen.
  void SetNewMainDog();
  bool IsChanging() const { return changing; }

 private:
  void SetCurrent(Ref<CharacterMainChange> dog);
  Routine Reload();

  Ref<Field> jobs;
  Ref<CharacterMainChange> current;
  Ref<ButtonObject> ok_button;
  Ref<ButtonObject> close_button;
  bool changing = false;
};

}  // namespace kobalune

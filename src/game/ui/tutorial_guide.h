#pragma once

#include "engine/engine.h"
#include "game/furniture/furniture_type.h"
#include "game/ui/bottom_type.h"
#include "game/ui/help_id.h"
#include "game/ui/mission_set.h"

namespace kobalune {

class Finger;
class HelpText;
class HelpWall;

// Shows the way through a lesson with the pointing finger, and in Japanese with a balloon too. It only guides: the play
// itself achieves the missions.
class TutorialGuide : public Component {
 public:
  // Looks at where the player is, and points at the next thing to do. Called each frame.
  void Teach(MissionSet lesson);
  void PointAtMainDog();
  // Until a staff dog has once been in the dressing room's booth, the finger drags one there.
  void TeachDressing();
  void RemoveFinger();
  // While locked, only the first plate can be used, and the trash takes nothing but a burnt crepe.
  void SetKitchenLocked(bool locked);

  void LateUpdate() override;

 private:
  void TeachFlyer();
  void TeachHarvest();
  void TeachKitchen();
  void TeachLunch();
  void TeachRest(FurnitureType furniture);

  // A finger that is on the object already stays as it is.
  void PointAt(Ref<Object> object, Vec2 offset = {});
  void DragOnto(Ref<Object> object, Vec2 offset, Vec2 world_target);
  // The way to a work button leads over the main dog.
  void PointAtWork(WorkType work, HelpId explanation);

  Ref<Finger> finger;
  HelpId hint = HelpId::None;  // the balloon asked for in this frame
  Ref<HelpText> help_info;
  Ref<HelpWall> wall;
  Array<Ref<Object>, 3> busy_marks;  // on the trash and on the second and third plate
};

}  // namespace kobalune

#pragma once

#include "engine/engine.h"
#include "game/scene/button_type.h"
#include "game/ui/bottom_type.h"
#include "game/ui/lock_type.h"
#include "game/ui/mission_set.h"

namespace kobalune {

class ButtonObject;
class Lock;
class Manager;
class StatusPanel;
class UIBottomHarvest;

// One form of the bottom bar. It slides in and out, and keeps a padlock on each of its features that is still closed.
// A padlock stays after its mission is done until its form is on screen, and springs open there.
class UIBottomContents : public Component {
 public:
  using Type = BottomType;
  using ControllerType = kobalune::ControllerType;
  using WorkType = kobalune::WorkType;

  // `dog_id` is the dog of the two status forms.
  static Ref<UIBottomContents> Create(Ref<Manager> m, Type type, int dog_id, Ref<Object> root);

  // Queues the unlocks of a mission that was just done.
  static void PendingUnlock(MissionSet mission);
  static bool IsPendingUnlock(LockType lock, int id);
  // Takes an unlock off the queue, for the screen that shows its padlock. Answers whether it was queued.
  static bool TakePendingUnlock(LockType lock, int id);

  static void RemoveNewMark();
  // Shows the dog's baskets anew if the bar is that dog's.
  static void CreateWorkerBasket(int dog_id);

  void Update() override;

  // One frame of the slide; true on arrival.
  bool FadeIn();
  bool FadeOut();

  void SetButtonEnabled(bool touchable);
  // Shows the button as the pressed one of its group.
  void SetButtonDepression(ButtonType button_type);
  // None when the form has no such button.
  Ref<ButtonObject> GetButton(ButtonType button_type) const;
  Ref<ButtonObject> GetControllerButton(ControllerType controller) const;
  Ref<ButtonObject> GetWorkButton(WorkType work) const;
  // Shakes the padlock on the button, if it has one.
  void Deny(ButtonType button_type);

  void CreateUIHarvest();
  void RemoveUIHarvest();

  Type type = Type::None;
  Ref<StatusPanel> status;  // in the two status forms
  Ref<UIBottomHarvest> ui_harvest;

 private:
  // A padlock, and the unlock that opens it.
  struct Padlock {
    ButtonType button{};
    LockType type{};
    int id = 0;
    Ref<Lock> lock;
  };

  void LockMainButtons();
  void LockWorkButtons();
  // Answers whether the button got a padlock.
  bool LockIfClosed(Ref<ButtonObject> button, MissionSet missing, LockType lock, int id, Vec2 pos);
  void OpenHarvestPadlocks();
  Vec2 StartPosition() const;
  // Stretches the bar's face to both sides of a screen wider than the one that the game is laid out for, and
  // carries the buttons at its right end along.
  void FitWidth(Vec2 pixels = {});

  static inline Ref<Object> new_mark;

  Ref<Manager> m;
  List<Ref<ButtonObject>> buttons;
  List<Padlock> padlocks;
  // How far the buttons at the right end stand from where the form puts them.
  float right_shift = 0;
};

}  // namespace kobalune

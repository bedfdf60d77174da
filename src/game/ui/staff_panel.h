#pragma once

#include "game/ui/status_panel.h"

namespace kobalune {

class ButtonObject;
class Lock;

// A staff dog's bar: its three job switches, which take effect when they are confirmed, its baskets and its holiday.
class StaffPanel : public StatusPanel {
 public:
  void Declare(Fields& fields) override;
  void Init(Ref<Manager> m, int shown_dog) override;
  void SetLevelUpDog() override;

  // Flips a switch. A locked one tells the level at which it opens, and answers false.
  bool ToggleJob(SkillType job);
  // Stores the switches and ends what the dog is doing.
  void ConfirmJobs();
  // The confirm button works only while the switches differ from the saved ones.
  void SetFixButton();
  void ShowBaskets();

 private:
  void ShowJob(SkillType job);
  void SetUnLockSpeech(SkillType job);
  Routine RemoveSpeechLater();

  EnumArray<SkillType, Ref<ButtonObject>> switches;
  Ref<ButtonObject> fix_button;
  Ref<ButtonObject> holiday_button;

  EnumArray<SkillType, Working> work_button;
  EnumArray<SkillType, Ref<Lock>> locks;
  Ref<Object> current_speech;
  RoutineHandle speech_timer;
};

}  // namespace kobalune

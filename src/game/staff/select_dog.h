#pragma once

#include "game/staff/field_jobs_plus.h"

namespace kobalune {

class Boot;

// The first run's choice of the main dog.
class SelectDog : public FieldJobsPlus {
 public:
  static inline Ref<SelectDog> instance;

  // From the choice to the end of the opening that follows it.
  static bool IsSelecting();
  // The ok button: hires the chosen dog and starts the opening.
  static void Select();
  // Undoes the choice or, without one, goes to the background.
  static void OnBackKey();

  using Field::Init;
  void Init(Boot& boot);
  void Update() override;
  void TouchDogs(Ref<CharacterJobsPlus> character) override;

 private:
  void ShowPrompt();
  void Unchoose();
  void Confirm();

  // The frame around the chosen dog.
  Ref<Object> select;
};

}  // namespace kobalune

#pragma once

#include "game/ui/bottom_type.h"
#include "game/ui/status_panel.h"

namespace kobalune {

class ButtonObject;

// The main dog's bar. A work button that cannot be used just now carries a busy mark.
class MainDogPanel : public StatusPanel {
 public:
  void Init(Ref<Manager> m, int shown_dog) override;
  void Update() override;

  bool IsBusy(WorkType work) const { return static_cast<bool>(busy_marks[work]); }

 private:
  void RefreshWorkButtons();
  void SetBusy(WorkType work, bool busy);
  Ref<ButtonObject> Button(WorkType work) const;

  EnumArray<WorkType, Ref<Object>> busy_marks;
  bool at_villa = false;
};

}  // namespace kobalune

#pragma once

#include "game/ui/mission_set.h"
#include "game/ui/widget.h"

namespace kobalune {

// The small note that names the mission being taught. It keeps out of the way of screens and popups.
class TutorialView : public Widget {
 public:
  static inline Ref<TutorialView> instance;

  // Replaces the note that is shown.
  static void Show(MissionSet mission);
  static void Hide() { DestroyOwner(instance); }

  void Update() override;

 private:
  MissionSet mission;
};

}  // namespace kobalune

#pragma once

#include "engine/objects/component.h"

namespace kobalune {

// Keeps the started routines and resumes each when its wait is over.
class Routines {
 public:
  static RoutineHandle Start(Ref<Component> owner, Routine routine);
  static void StopAllOf(Ref<Component> owner);

  static void ResumeDue() { Resume(false); }
  static void ResumeAtEndOfFrame() { Resume(true); }
  // Frees the routines that have ended, were stopped or have lost their owner. None may be running.
  static void Sweep();

 private:
  static void Resume(bool at_end_of_frame);
};

}  // namespace kobalune

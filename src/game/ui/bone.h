#pragma once

#include "game/ui/widget.h"

namespace kobalune {

class Manager;

// A bone that a customer has left. It glitters until it is tapped, and then flies into the bone box.
class Bone : public Widget {
 public:
  static constexpr int BONE_MAX = 10;

  // Leaves a bone if there is room for one and luck will have it; none otherwise.
  static Ref<Bone> SetBone(Ref<Manager> m, Vec2 pos);
  // Those that lie about or fly.
  static List<Ref<Bone>> All();

  void Update() override;

 private:
  static bool IsAvailable();
  void OnTouch();
  Routine Fly(Ref<Object> target);

  static inline List<Ref<Bone>> bones;
  static inline bool prev_appeared_bone = false;

  bool taken = false;
  float elapsed_time = 0;  // since it last called
};

}  // namespace kobalune

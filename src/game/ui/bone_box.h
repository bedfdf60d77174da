#pragma once

#include "game/ui/widget.h"

namespace kobalune {

// The crate that slides in at a bottom corner while bones fly to it.
class BoneBox : public Widget {
 public:
  static Ref<BoneBox> Create(Ref<Object> area);

  // Slides in with one of the interface's two areas, and gives the icon that bones fly to.
  Ref<Object> Show(Ref<Object> area);
  void Hide();
  void SetCount(int bones);
  bool IsShown() const { return shown; }
  bool IsAtRest() const { return !Slider()->IsPlaying(); }

 private:
  Ref<ClipPlayer> Slider() const { return Owner()->Parent()->Get<ClipPlayer>(); }

  bool shown = false;
};

}  // namespace kobalune

/*
 * Slides the crate in and out with a clip player that sits on its parent, and shows the bone
 * count.
 */
#include "game/ui/bone_box.h"

#include "game/data/data.h"
#include "game/scene/custom_text.h"

namespace kobalune {

Ref<BoneBox> BoneBox::Create(Ref<Object> area) { return Place<BoneBox>("Prefab/Common/bone_box", area, {}); }

Ref<Object> BoneBox::Show(Ref<Object> area) {
  shown = true;
  // Comes before `Slider()`, which looks up the clip player on whatever parent the crate has at
  // that moment.
  Owner()->SetParent(area);
  SetCount(Data::instance->GetSumBone());
  Slider()->Play(Slider()->default_clip);
  return Owner()->Child("icon");
}

void BoneBox::Hide() {
  shown = false;
  // The slide-in clip played backwards.
  Slider()->Play(Slider()->default_clip, -1, 1);
}

void BoneBox::SetCount(int bones) { Owner()->Get<CustomText>("text")->SetText(std::to_string(bones)); }

}  // namespace kobalune

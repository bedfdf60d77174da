/*
 * Places bones under a cap and a chance, and turns a tap into a saved bone and a flight to the
 * box. The static list holds lying and flying bones alike, so both count towards the cap. The
 * count is saved at the tap, before the flight, so an interrupted flight loses nothing.
 */
#include "game/ui/bone.h"

#include "game/data/data.h"
#include "game/data/utils.h"
#include "game/scene/manager.h"
#include "game/scene/sound.h"
#include "game/scene/touch_event.h"
#include "game/ui/bone_box.h"
#include "game/ui/ui.h"

namespace kobalune {
namespace {

constexpr int kCustomersBeforeFirstBone = 2;
constexpr int kEvenChance = 50;
// While only a few lie about, each calls to the player now and then.
constexpr int kFew = 2;
constexpr float kCallInterval = 5;
constexpr float kFlightStep = 0.08F;
constexpr float kLinger = 0.5F;

}  // namespace

List<Ref<Bone>> Bone::All() {
  // Bones whose object has gone leave null references behind, which would otherwise count towards
  // the cap.
  bones.RemoveIf([](Ref<Bone> bone) { return !bone; });
  return bones;
}

Ref<Bone> Bone::SetBone(Ref<Manager> m, Vec2 pos) {
  const Data& data = *Data::instance;
  const int count = All().Count();
  // Skips the chance, so that a player without any bone gets one once two customers have been
  // counted.
  const bool first_ever = data.total_bone == 0 && count == 0 && data.total_customer >= kCustomersBeforeFirstBone;
  if (count >= BONE_MAX || (!first_ever && !IsAvailable())) return nullptr;
  const Ref<Bone> bone = Place<Bone>("Prefab/Common/Bone", m->Owner(), pos);
  bone->Owner()->Get<TouchEvent>("touch")->ClickUp.Add({bone, &Bone::OnTouch});
  bones.push_back(bone);
  return bone;
}

// Above an even chance, a miss is always followed by a bone.
bool Bone::IsAvailable() {
  const int percent = Data::instance->GetBoneBonus();
  if (percent <= kEvenChance) return Utils::DetectFromPercent(percent);
  // At 70 percent, a miss makes the next bone certain, and a bone leaves a 20 percent chance of
  // another straight after it.
  prev_appeared_bone = !prev_appeared_bone || Utils::DetectFromPercent(percent - kEvenChance);
  return prev_appeared_bone;
}

void Bone::Update() {
  elapsed_time += Time::kDelta;
  if (taken || elapsed_time < kCallInterval || All().Count() > kFew) return;
  elapsed_time = 0;
  Sound::PlaySe(SeType::CatchFood);
}

void Bone::OnTouch() {
  taken = true;
  Sound::PlaySe(SeType::Click);
  // Switching off the touch part also keeps the bone from being collected twice.
  for (const char* part : {"glitter", "shadow", "touch"}) Owner()->Child(part)->SetActive(false);
  Owner()->Get<ClipPlayer>()->Stop();
  Owner()->Child("parent")->layer = Layer::UI;

  const Ref<BoneBox> box = UI::GetBoneBox();
  const bool lies_left = Owner()->WorldPosition().x < UI::GetUICamera()->Owner()->WorldPosition().x;
  // A box that is already out is reused, so bones in flight keep their target; the side matters
  // only when the box has to be brought in.
  const Ref<Object> target = box && box->IsShown() ? box->Owner()->Child("icon") : UI::SetBoneBox(true, lies_left);
  Data::instance->IncreaseBone(1);
  Data::Save();
  StartRoutine(Fly(target));
}

Routine Bone::Fly(Ref<Object> target) {
  const Ref<BoneBox> box = UI::GetBoneBox();
  // Works out the target afresh on each step in the bone's own parent space. It is tried only once
  // the box has stopped sliding.
  const auto arrive = [&] {
    return Utils::MoveTowards(Owner(), Utils::Ceil3rd(Owner()->Parent()->ToLocal(target->WorldPosition())),
                              kFlightStep);
  };
  while (target && !(box->IsAtRest() && arrive())) co_await NextFrame{};
  Owner()->Child("parent")->SetActive(false);
  if (box) box->SetCount(Data::instance->GetSumBone());
  Sound::PlaySe(SeType::Gift);
  co_await WaitSeconds{kLinger};
  // Must come before the check below, or this bone, still marked as taken, would keep the box out
  // for good.
  bones.Remove(this);
  if (std::none_of(bones.begin(), bones.end(), [](Ref<Bone> bone) { return bone && bone->taken; })) {
    UI::SetBoneBox(false, false);
  }
  Remove();
}

}  // namespace kobalune

/*
 * Can start the object's default clip at a random point, runs the listener whose index a key-frame
 * event carries, and with auto_destroy set removes the object once its clip has stopped.
 */
#include "game/scene/anim_event.h"

namespace kobalune {

KOBALUNE_COMPONENT(AnimEvent);

void AnimEvent::Declare(Fields& fields) {
  fields("auto_destroy", auto_destroy);
  fields("randam_start", randam_start);
}

void AnimEvent::OnMessage(Message& message) { message.Handle("Event", this, &AnimEvent::Event); }

void AnimEvent::OnStart() {
  constexpr float kEarliest = 0.01F;
  anim = Owner()->Get<ClipPlayer>();
  if (anim && randam_start) anim->Play(anim->default_clip, 1, Random::Range(kEarliest, 1.0F));
}

void AnimEvent::Update() {
  if (!anim || anim->IsPlaying()) return;
  if (!auto_destroy) return;
  // Without anim, later frames return at the first check, so Destroy is called once.
  anim = nullptr;
  Owner()->Destroy();
}

void AnimEvent::Event(int index) {
  if (event_list.HasIndex(index)) event_list[index]();
}

}  // namespace kobalune

/*
 * Ties each dog to the screen that created it, passes its taps on to that screen, and switches its
 * mask between carried and set down.
 */
#include "game/characters/character_jobs_plus.h"

#include "game/staff/field_jobs_plus.h"

namespace kobalune {

Ref<CharacterJobsPlus> CharacterJobsPlus::CreateJobsPlus(Ref<FieldJobsPlus> screen, Type kind, int kind_id) {
  const Ref<CharacterJobsPlus> dog = Create<CharacterJobsPlus>(screen, kind, kind_id);
  // OnTouch uses this unchecked, so these dogs have to be made here.
  dog->field = screen;
  return dog;
}

// A carried dog is lifted out of the window.
void CharacterJobsPlus::OnCarry(Ref<TouchEvent> finger) {
  Character::OnCarry(finger);
  CorrectZPos();
  CustomMask(MaskMode::None, MaterialType::CharacterNoLighting, Layer::Field);
}

// Does not look at the state, so the mask is put back after every call.
void CharacterJobsPlus::OnCarryEnd(Ref<TouchEvent> finger) {
  Character::OnCarryEnd(finger);
  CustomMask(MaskMode::Inside, MaterialType::CharacterNoLighting, Layer::Field);
}

void CharacterJobsPlus::OnTouch(Ref<TouchEvent> /*finger*/) { field->TouchDogs(this); }

}  // namespace kobalune

#include "game/characters/character_jobs.h"

#include "game/staff/field_jobs.h"

namespace kobalune {

Ref<CharacterJobs> CharacterJobs::CreateJobs(Ref<FieldJobs> office, int worker_id) {
  const Ref<CharacterJobs> dog = Create<CharacterJobs>(office, Type::Dog, worker_id);
  dog->field = office;
  return dog;
}

void CharacterJobs::OnCarryStart(Ref<TouchEvent> finger) {
  Character::OnCarryStart(finger);
  if (state != State::Carry) return;
  // A new hire may still be on its way in, to a room that it is now leaving.
  target.purpose = Purpose::None;
  field->Leave(this);
  CustomMask(MaskMode::None, MaterialType::CharacterNoLighting, Layer::Field);
}

void CharacterJobs::OnCarry(Ref<TouchEvent> finger) {
  Character::OnCarry(finger);
  if (state == State::Carry) field->Enter(this);
}

void CharacterJobs::OnCarryEnd(Ref<TouchEvent> finger) {
  if (state != State::Carry) return;
  Character::OnCarryEnd(finger);
  field->Add(this);
  FieldCookingMask();
}

}  // namespace kobalune

/*
 * Supplies what CharacterOnStand leaves open, by asking and telling the screen: the screen, not
 * the dog, knows which one is chosen. It also keeps the dog's depth and mask right when it is
 * created, carried and dropped.
 */
#include "game/characters/character_main_change.h"

#include "game/data/data.h"
#include "game/staff/field_main_change.h"

namespace kobalune {

Ref<CharacterMainChange> CharacterMainChange::CreateDog(Ref<FieldMainChange> screen, int worker_id) {
  const auto dog = Create<CharacterMainChange>(screen, Type::Dog, worker_id, Data::instance->worker[worker_id].clothes);
  dog->field = screen;
  dog->Owner()->z = kDepth;
  dog->FieldCookingMask();
  return dog;
}

bool CharacterMainChange::IsChosen() { return field->IsCurrent(this); }

void CharacterMainChange::StepOn() { field->EnterStand(this); }

void CharacterMainChange::StepOff() {
  field->LeaveStand(this);
  // Update may have given the dog the stand as its purpose, so that is reset once the screen has
  // been told.
  SetPurpose(Purpose::None);
}

void CharacterMainChange::OnCarry(Ref<TouchEvent> finger) {
  Character::OnCarry(finger);
  Owner()->z = kDepth;
  CustomMask(MaskMode::None, MaterialType::CharacterNoLighting, Layer::Field);
}

void CharacterMainChange::OnCarryEnd(Ref<TouchEvent> finger) {
  CharacterOnStand::OnCarryEnd(finger);
  FieldCookingMask();
}

}  // namespace kobalune

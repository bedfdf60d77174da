#include "game/characters/character_villa.h"

#include "game/characters/character_steps.h"
#include "game/data/data.h"

namespace kobalune {

void CharacterVilla::Update() {
  DoBehavior();
  PoolEvent();
}

bool CharacterVilla::SetPurpose(Purpose purpose, int node_id, bool force) {
  if (purpose != Purpose::Sleep || !steps::IsIn(*this, TerritoryType::VillaPool)) {
    return Character::SetPurpose(purpose, node_id, force);
  }
  // A dog that already dozes afloat sleeps on, rather than dropping off anew on every frame.
  if (state != State::Sleep && IsAvailablePurpose(purpose, force)) NextBehavior(Purpose::Sleep, Pose::Sleep_1, dir);
  return false;
}

void CharacterVilla::PoolEvent() {
  const bool in_pool = steps::IsIn(*this, TerritoryType::VillaPool);
  if (in_pool != swimming) SetSwimming(in_pool);
  if (!in_pool) return;
  // On every frame, since some errands drop all props.
  AddItem(ItemType::SwimmingWater);
  RecoveryStatus(WorkerStatus::CLEANLINESS);
  if (IsMainDog() && Record().status[WorkerStatus::SLEEPLINESS] == 0) SetPurpose(Purpose::Sleep);
}

void CharacterVilla::SetSwimming(bool in_pool) {
  swimming = in_pool;
  ReleaseItem(swimming ? ItemType::Dust : ItemType::SwimmingWater);
  Dress(swimming ? ClothesSet() : Record().clothes);
  SetGraphics();
}

}  // namespace kobalune

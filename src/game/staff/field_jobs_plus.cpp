#include "game/staff/field_jobs_plus.h"

#include "game/characters/character_jobs_plus.h"
#include "game/furniture/furniture.h"
#include "game/scene/button_object.h"
#include "game/scene/territory.h"

namespace kobalune {
namespace {

constexpr Array<std::string_view, 4> kFurniture = {"Table_0", "Chair_2_1", "Chair_2_2", "Chair_2_3"};
constexpr int kPlacingTries = 10;
constexpr float kDimmed = 0.4F;

}  // namespace

Ref<Territory> FieldJobsPlus::GetDefaultTerritory() { return GetTerritory(TerritoryType::Background); }

void FieldJobsPlus::SetUpFurniture() {
  for (const std::string_view name : kFurniture) {
    furniture_set.push_back(Owner()->Get<Furniture>(name));
    SetFurniture(furniture_set.back(), false, true, GetDefaultTerritory(), true);
  }
}

void FieldJobsPlus::AddCandidate(int id) {
  const Ref<CharacterJobsPlus> dog = CharacterJobsPlus::CreateJobsPlus(this, CharacterType::Dog, id);
  dog->SetTerritory(GetDefaultTerritory());
  dog->SetSafetyTerritory(GetDefaultTerritory());
  dog->SetPosition(dog->GetSafetyPoint(kPlacingTries));
  dog->CorrectZPos();
  dog->FieldCookingMask();
  dog->SetGraphics();
  dogs.push_back(dog);
}

void FieldJobsPlus::SetOkEnabled(bool enable) {
  enable ? ButtonEnabled(ok_button) : ButtonDisabled(ok_button, kDimmed, false);
}

}  // namespace kobalune

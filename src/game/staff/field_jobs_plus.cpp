#include "game/staff/field_jobs_plus.h"

#include "game/characters/character_jobs_plus.h"
#include "game/furniture/furniture.h"
#include "game/scene/button_object.h"
#include "game/scene/territory.h"

namespace kobalune {
namespace {

constexpr Array<std::string_view, 4> kFurniture = {"Table_0", "Chair_2_1", "Chair_2_2", "Chair_2_3"};
constexpr int kPlacingTries = 10;
constexpr float kRoomEnough = 0.4F;
constexpr float kDimmed = 0.4F;

// The loneliest of a few free points, so that no candidate starts hidden behind another.
Vec2 OpenPlace(Character& dog, const List<Ref<Character>>& others) {
  Vec2 best;
  float most_room = -1;
  for (int drawn = 0; drawn < kPlacingTries; ++drawn) {
    const Vec2 point = dog.GetSafetyPoint(kPlacingTries);
    float room = kRoomEnough;
    for (const Ref<Character>& other : others) room = std::min(room, Distance(point, other->Position()));
    if (room <= most_room) continue;
    best = point;
    most_room = room;
  }
  return best;
}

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
  dog->SetPosition(OpenPlace(*dog, dogs));
  dog->CorrectZPos();
  dog->FieldCookingMask();
  dog->SetGraphics();
  dogs.push_back(dog);
}

void FieldJobsPlus::SetOkEnabled(bool enable) {
  enable ? ButtonEnabled(ok_button) : ButtonDisabled(ok_button, kDimmed, false);
}

}  // namespace kobalune

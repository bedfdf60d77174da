/*
 * Shows the dogs that can be hired on a screen over the office and lets the player choose one.
 * InitOver prepares the buttons and furniture, then places a candidate for each unhired dog among
 * the first places of ParttimerIdList. TouchDogs keeps the choice in current_dog, hangs a price
 * tag on it and enables the OK button only if the coins suffice. ChosenId hands the choice on; no
 * dog is hired and no coin is spent here.
 */
#include "game/staff/field_jobs_plus.h"

#include "game/characters/character_jobs_plus.h"
#include "game/data/data.h"
#include "game/data/price.h"
#include "game/data/utils.h"
#include "game/furniture/furniture.h"
#include "game/scene/button_object.h"
#include "game/scene/custom_text.h"
#include "game/scene/sound.h"
#include "game/scene/territory.h"
#include "game/ui/ui_bottom_contents.h"

namespace kobalune {
namespace {

constexpr Array<std::string_view, 4> kFurniture = {"Table_0", "Chair_2_1", "Chair_2_2", "Chair_2_3"};
constexpr int kPlacingTries = 40;
constexpr float kDimmed = 0.4F;

constexpr float kBarkDelay = 0.2F;

// More dogs apply as the business grows.
int GetCandidateMax() {
  // The later area is tested first. The result counts places in ParttimerIdList, not dogs on show:
  // with 7 places of which 3 are hired, 4 candidates appear. The list must hold at least 12 ids.
  if (Data::IsAreaRegON(Area::SPA)) return 12;
  return Data::IsAreaRegON(Area::HARBOR) ? 10 : 7;
}

}  // namespace

KOBALUNE_COMPONENT(FieldJobsPlus);

int FieldJobsPlus::NextPrice() {
  const auto hired = [](int id) { return Data::instance->worker[id].level > 0; };
  const auto& ordinary = Character::ParttimerIdList;
  // The price depends on how many dogs of ParttimerIdList are hired; hired dogs outside that list
  // don't count.
  return Price::BuyAddParttimer(static_cast<int>(std::count_if(ordinary.begin(), ordinary.end(), hired)));
}

// A point that covers nobody is good enough; among the others the one with the most room wins.
Vec2 FieldJobsPlus::OpenPlace(Character& dog, const List<Ref<Character>>& others) {
  Vec2 best;
  float most_room = -1;
  // Room is capped at 1, which ends the search. Draws with 0.3, 0.6 and 1.4 stop at the third; if
  // none reaches 1, the best of 40 is used. With no others the first draw is taken.
  for (int drawn = 0; drawn < kPlacingTries && most_room < 1; ++drawn) {
    const Vec2 point = dog.GetSafetyPoint(kPlacingTries);
    float room = 1;
    for (const Ref<Character>& other : others) {
      if (other != &dog) room = std::min(room, Character::Apart(point, other->Position()));
    }
    if (room <= most_room) continue;
    best = point;
    most_room = room;
  }
  return best;
}

void FieldJobsPlus::InitOver(Ref<Field> office) {
  field_jobs = office;
  SetProperty(office->m);
  SetTerritory();
  const Ref<Object> bg = GetDefaultTerritory()->GetBg();
  bg->Get<ButtonObject>("close_button")->Init();
  ok_button = bg->Get<ButtonObject>("ok_button");
  // The button is initialised before it is disabled; it stays so until an affordable dog is
  // chosen.
  ok_button->Init();
  SetOkEnabled(false);
  SetUpFurniture();
  for (const Ref<Furniture>& piece : furniture_set) piece->FieldMask(MaterialType::CharacterNoLighting);
  for (int place = 0; place < GetCandidateMax(); ++place) {
    const int id = Character::ParttimerIdList[place];
    if (data->worker[id].level <= 0) AddCandidate(id);
  }
  data->SetNewFlag(Data::OFF);
  UIBottomContents::RemoveNewMark();
}

int FieldJobsPlus::ChosenId() const { return current_dog ? current_dog->id : -1; }

void FieldJobsPlus::TouchDogs(Ref<CharacterJobsPlus> character) {
  Destroy(price_obj);
  // Touching the chosen dog again drops the choice, and its price tag is already gone by then.
  current_dog = character == current_dog ? nullptr : character;
  const bool affordable = data->coin >= NextPrice();
  // A dog that is too dear can still be chosen and shows its price in red, but OK stays off. Coins
  // equal to the price are enough.
  SetOkEnabled(current_dog && affordable);
  if (!current_dog) return Sound::PlaySe(SeType::Cancel);
  Sound::PlaySe(kBarkDelay, {SeType::Character_Touch, SeType::Dog});
  price_obj = Utils::Load("Prefab/Common/price", character->Owner());
  const Ref<CustomText> text = price_obj->Get<CustomText>("text");
  text->SetText(std::to_string(NextPrice()));
  if (!affordable) text->SetColor({1, 0, 0, 1});
}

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
  // `dogs` holds only the earlier candidates at this point, so each new one seeks room beside
  // those already placed.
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

/*
 * Runs a harvest field from opening to closing and handles what the player picks. Post prepares
 * the ground and the spots before it creates the workers; the fridge follows in CompletedOpen, and
 * until then OnTouchHarvest ignores touches. Update moves the workers on first and then adjusts
 * the water item of the main dog and the staff dogs. ShowPick serves both player and staff, but
 * only the player's flight carries a callback that fills a reserved dish. Close stops the workers'
 * walks and the flights before the base class closes.
 */
#include "game/kitchen/field_harvest.h"

#include "game/characters/character.h"
#include "game/data/data.h"
#include "game/data/prefab_data.h"
#include "game/furniture/furniture.h"
#include "game/kitchen/fridge.h"
#include "game/kitchen/harvest.h"
#include "game/scene/effect_harvest.h"
#include "game/scene/sound.h"
#include "game/scene/territory.h"
#include "game/staff/item_type.h"
#include "game/ui/common.h"
#include "game/ui/ui.h"

namespace kobalune {

KOBALUNE_COMPONENT(FieldHarvest);

// A food outside Data::FoodSet gives 0, the same answer as the first food of the set, so 0 alone
// does not prove a match.
int FieldHarvest::FoodToArea(FoodType food) {
  const auto* home = std::find(Data::FoodSet.begin(), Data::FoodSet.end(), food);
  return home != Data::FoodSet.end() ? static_cast<int>(home - Data::FoodSet.begin()) : 0;
}

// Adds the food's number to HarvestStrawberry, so the harvest purposes must keep the order of
// FoodType. NONE is caught before the sum and becomes the way home.
Purpose FieldHarvest::FoodToPurpose(FoodType food) {
  if (food == FoodType::NONE) return Purpose::ExitHarvest;
  return static_cast<Purpose>(ToInt(Purpose::HarvestStrawberry) + ToInt(food));
}

void FieldHarvest::HarvestArea::Declare(Fields& fields) {
  fields("harvest", harvest);
  fields("entrance", entrance);
}

void FieldHarvest::Declare(Fields& fields) {
  Field::Declare(fields);
  fields("harvest_areas", harvest_areas);
  fields("AreaColmun", area_columns);
  fields("relays", relays);
  fields("sea_borders", sea_borders);
  // FindTargetRoute divides by this number, so zero must not get past loading.
  if (area_columns < 1) fields.Node().place.Fail("a field needs at least one column of areas");
}

FoodType FieldHarvest::Crop() const { return Common::FieldToFoodType(type); }

Ref<Territory> FieldHarvest::GetDefaultTerritory() { return GetTerritory(TerritoryType::FieldOutside); }

void FieldHarvest::Init(Ref<Manager> host) {
  Field::Init(host);
  main_dog->FieldMask();
  SetCancelTouchEvent({this, [] { UI::CancelWorkButton(WorkType::Harvest); }});
  Sound::PlayBgm(FoodToArea(Crop()), true);
  Sound::SetBgmSmall();
}

void FieldHarvest::Post() {
  const Ref<Territory> ground = GetDefaultTerritory();
  main_dog->SetTerritory(ground);
  main_dog->AddItemWithMask(ItemType::Basket);
  main_dog->SetPurposePos(Purpose::ExitHarvest);
  main_dog->SetPurpose(Purpose::AnonymousEnter);

  // Lamps and whatever else of the scenery stands in the dogs' way.
  for (const Ref<Furniture>& piece : Owner()->Gather<Furniture>()) SetFurniture(piece, false, true, ground, false);
  // ChooseSpot draws from this list, so it is filled before any worker exists.
  harvests = Owner()->Gather<Harvest>();
  for (const Ref<Harvest>& spot : harvests) {
    spot->Init(this, Crop());
    ground->AddSortObject(spot);
  }
  MakeWorkers();
}

void FieldHarvest::CompletedOpen(bool /*first*/) {
  fridge = UI::CreateFridgeForHarvest(this);
  main_dog->SetGreetingSpeech(false);
  for (const Ref<Character>& dog : dogs) dog->SetGreetingSpeech(false);
}

void FieldHarvest::Update() {
  FieldUpdate();
  if (state == State::Close || state == State::None) return;
  for (WorkerInfo& worker : workers) UpdateWorker(worker);
  Wade(main_dog);
  for (const Ref<Character>& dog : dogs) Wade(dog);
}

void FieldHarvest::Close(bool immediate) {
  for (WorkerInfo& worker : workers) {
    worker.dog->RemoveEventChase();
    // A dog already heading home will not arrive once the field closes, so its twin is released
    // here instead. Dogs that are picking or bound for another field leave their twins as they
    // are.
    if (worker.way_out == Purpose::ExitHarvest) SendTwinHome(worker.dog->id);
  }
  for (const Ref<EffectHarvest>& flight : Owner()->Gather<EffectHarvest>()) DestroyOwner(flight);
  UI::RemoveFridge();
  fridge = {};
  Sound::SetBgmNormal();
  Sound::PlayBgm(area, true);
  Field::Close(immediate);
}

void FieldHarvest::OnTouchHarvest(Ref<Harvest> spot) {
  if (!fridge) return;
  Sound::PlaySe(SeType::Character_Touch);
  Vec2 dish_pos;
  const int dish = fridge->ReservedDish(Crop(), dish_pos);
  // Without a free dish the spot stays unreaped and nothing is saved.
  if (dish == -1) return main_dog->SetFullSpeech();
  data->SetMissionAchievement(MissionCategory::MakeCrepe, 0);
  Data::Save();
  spot->DoReap();
  // The callback keeps its own reference to the fridge, dish number and food, so it does not
  // depend on the member that Close empties.
  ShowPick(main_dog, Owner()->ToLocal(spot->Owner()->Get<SpriteRenderer>()->WorldBounds().Center()),
           Owner()->ToLocal(dish_pos),
           {fridge, [strip = fridge, dish, food = Crop()] { strip->FixHarvest(dish, food); }});
}

void FieldHarvest::ShowPick(Ref<Character> dog, Vec2 from, Vec2 to, Callback<> landed) {
  Sound::PlaySe(SeType::Harvest);
  PrefabData::GetEffectHarvest().Instantiate<EffectHarvest>(Owner())->Init(from, to, Crop(), std::move(landed));
  dog->SetWorkingSpeech();
}

// The first border to the dog's right tells whether it stands in the water.
void FieldHarvest::Wade(Ref<Character> dog) {
  for (const Ref<Object>& border : sea_borders) {
    const Vec2 shore = PositionOf(border);
    // With borders at x 1 and 3, a dog at x 2 skips the first and is judged by the second. Right
    // of the last border nothing changes, and the dog keeps its present state.
    if (shore.x < dog->Position().x) continue;
    const bool in_water = dog->Position().y >= shore.y;
    // Stops when the item already matches, so the graphics are set again only when the dog crosses
    // the shoreline.
    if (in_water == dog->HasItem(ItemType::ShallowWater)) return;
    if (in_water) {
      dog->AddItemWithMask(ItemType::ShallowWater);
    } else {
      dog->ReleaseItem(ItemType::ShallowWater);
    }
    return dog->SetGraphics();
  }
}

}  // namespace kobalune

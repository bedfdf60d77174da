/*
 * Sorts states, fields and feelings into kinds of work and food, mostly by their distance from the
 * first member of a run. The runs must therefore stay unbroken and in the order of `FoodType`;
 * inserting or moving a member shifts the answers without any compile error.
 */
#include "game/ui/common.h"

#include "game/data/data.h"
#include "game/data/utils.h"
#include "game/ui/region_marker.h"

namespace kobalune {
namespace {

constexpr int kFoods = EnumCount<FoodType>();

// Members that come one for each food follow the foods' order. This gives the food of one in the run from `first`.
template <class E>
FoodType FoodOf(E member, E first) {
  // `FARM_GRAPE` is 2 past `FARM_STRAWBERRY`, which gives the food numbered 2. A member before the
  // run gives a negative offset and so no food.
  const int offset = ToInt(member) - ToInt(first);
  return offset >= 0 && offset < kFoods ? static_cast<FoodType>(offset) : FoodType::NONE;
}

}  // namespace

FoodType Common::HarvestFood(StaffState state) {
  // The three runs don't overlap, so at most one of them gives a food. The maximum picks it out
  // because `NONE` ranks below the foods.
  return std::max({FoodOf(state, StaffState::GO_FARM_STRAWBERRY), StateToFoodType(state),
                   FoodOf(state, StaffState::STAY_FARM_STRAWBERRY)});
}

bool Common::IsGoHarvest(StaffState state) { return FoodOf(state, StaffState::GO_FARM_STRAWBERRY) != FoodType::NONE; }

bool Common::IsStayHarvest(StaffState state) {
  return FoodOf(state, StaffState::STAY_FARM_STRAWBERRY) != FoodType::NONE;
}

FieldType Common::GetHarvestPlace(StaffState state) {
  // Without this check the value of `NONE` would be added to the first field and give a wrong
  // place.
  if (!IsHarvest(state)) return FieldType::None;
  // `GO_FARM_FISH` is 3 into its run, so it gives the field 3 after `HarvestStrawberry`.
  return static_cast<FieldType>(ToInt(FieldType::HarvestStrawberry) + ToInt(HarvestFood(state)));
}

FoodType Common::StateToFoodType(StaffState state) { return FoodOf(state, StaffState::FARM_STRAWBERRY); }

bool Common::IsFlyer(StaffState state) {
  return state == StaffState::GO_FLYER || state == StaffState::FLYER || IsStayFlyer(state);
}

bool Common::IsCooking(StaffState state) {
  // Clearing trash and the two gift states count as cooking too.
  constexpr Array<StaffState, 5> kStates = {StaffState::GO_COOKING, StaffState::COOKING, StaffState::TRASH,
                                            StaffState::GIFT_CREPE, StaffState::GIFT_DRINK};
  return kStates.Contains(state);
}

FoodType Common::FieldToFoodType(FieldType type) { return FoodOf(type, FieldType::HarvestStrawberry); }

FoodType Common::GetAreaHarvest(int area) {
  // An area outside the table grows nothing.
  return Data::FoodSet.HasIndex(area) ? Data::FoodSet[area] : FoodType::NONE;
}

bool Common::IsFeelTypeCrepe(FeelsType type) { return FoodOf(type, FeelsType::Strawberry) != FoodType::NONE; }

// Tests only the two ends, so a new drink has to be placed between them.
bool Common::IsFeelTypeDrink(FeelsType type) { return type >= FeelsType::DrinkCola && type <= FeelsType::DrinkCoffee; }

Ref<BoxCollider> Common::AddCollider(Ref<Object> object, Vec2 offset, Vec2 size) {
  const Ref<BoxCollider> collider = object->Add<BoxCollider>();
  collider->offset = offset;
  collider->size = size;
  return collider;
}

}  // namespace kobalune

#pragma once

#include "engine/engine.h"
#include "game/characters/body_part.h"
#include "game/characters/feels_type.h"
#include "game/data/food_type.h"
#include "game/data/store_enums.h"
#include "game/scene/field_type.h"
#include "game/staff/staff_state.h"
#include "game/ui/character_area.h"
#include "game/ui/finger.h"
#include "game/ui/fridge_balloon.h"
#include "game/ui/lock.h"
#include "game/ui/pin.h"
#include "game/ui/select.h"
#include "game/ui/smoke.h"

namespace kobalune {

class Entity;
class Manager;
class RegionMarker;

// What many parts of the game ask alike: which states belong to which work, and a few small factories.
namespace Common {

using CharacterArea = kobalune::CharacterArea;
using Finger = kobalune::Finger;
using FridgeBalloon = kobalune::FridgeBalloon;
using Lock = kobalune::Lock;
using Pin = kobalune::Pin;
using Select = kobalune::Select;
using Smoke = kobalune::Smoke;

// The food of the field that a dog is heading for, picking in or waiting at; none for any other state.
FoodType HarvestFood(StaffState state);
inline bool IsHarvest(StaffState state) { return HarvestFood(state) != FoodType::NONE; }
inline bool IsHarvestStrawberry(StaffState state) { return HarvestFood(state) == FoodType::STRAWBERRY; }
inline bool IsHarvestBanana(StaffState state) { return HarvestFood(state) == FoodType::BANANA; }
inline bool IsHarvestGrape(StaffState state) { return HarvestFood(state) == FoodType::GRAPE; }
inline bool IsHarvestFish(StaffState state) { return HarvestFood(state) == FoodType::FISH; }
inline bool IsHarvestMushroom(StaffState state) { return HarvestFood(state) == FoodType::MUSHROOM; }
bool IsGoHarvest(StaffState state);
bool IsStayHarvest(StaffState state);
FieldType GetHarvestPlace(StaffState state);
// The food being picked right now.
FoodType StateToFoodType(StaffState state);
bool IsFlyer(StaffState state);
inline bool IsStayFlyer(StaffState state) { return state == StaffState::STAY_FLYER; }
bool IsCooking(StaffState state);

// Whether a customer is heading for or waiting at that counter.
bool IsOrder1(CustomerState state);
bool IsOrder2(CustomerState state);
bool IsOrder3(CustomerState state);

FoodType FieldToFoodType(FieldType type);
inline bool IsHarvestField(FieldType type) { return FieldToFoodType(type) != FoodType::NONE; }
// The food that grows in an area.
FoodType GetAreaHarvest(int area);

bool IsFeelTypeCrepe(FeelsType type);
bool IsFeelTypeDrink(FeelsType type);
inline bool IsHeadParts(BodyPart part) { return part < BodyPart::Arm_L; }

Ref<BoxCollider> AddCollider(Ref<Object> object, Vec2 offset, Vec2 size);
// Marks the place that a dog was sent to.
Ref<Object> CreateTargetCursor(Ref<Object> parent);
Ref<RegionMarker> CreateRegionMarker(Ref<Manager> m, Ref<Entity> parent);

}  // namespace Common

}  // namespace kobalune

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
bool IsGoHarvest(StaffState state);
bool IsStayHarvest(StaffState state);
FieldType GetHarvestPlace(StaffState state);
// The food being picked right now.
FoodType StateToFoodType(StaffState state);
bool IsFlyer(StaffState state);
inline bool IsStayFlyer(StaffState state) { return state == StaffState::STAY_FLYER; }
bool IsCooking(StaffState state);

FoodType FieldToFoodType(FieldType type);
inline bool IsHarvestField(FieldType type) { return FieldToFoodType(type) != FoodType::NONE; }
// The food that grows in an area.
FoodType GetAreaHarvest(int area);

bool IsFeelTypeCrepe(FeelsType type);
bool IsFeelTypeDrink(FeelsType type);

Ref<BoxCollider> AddCollider(Ref<Object> object, Vec2 offset, Vec2 size);

}  // namespace Common

}  // namespace kobalune

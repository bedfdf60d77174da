/*
 * Paints the villa's house and front from the saved colours, and for the house also sets up the
 * entrance and the sunlight. After Init the light is driven by DateManager: day and evening start
 * a fade, night sets the alpha at once. The first patch stands for them all when the alpha is
 * read, so the house needs at least one.
 */
#include "game/scene/territory_villa_house.h"

#include "game/data/data.h"
#include "game/data/utils.h"
#include "game/furniture/furniture.h"
#include "game/scene/color_object.h"
#include "game/scene/date_manager.h"
#include "game/scene/manager.h"

namespace kobalune {
namespace {

constexpr float kFadeStep = 0.1F;
constexpr float kFadeInterval = 0.01F;

}  // namespace

KOBALUNE_COMPONENT(TerritoryVillaHouse);

void TerritoryVillaHouse::Declare(Fields& fields) {
  Territory::Declare(fields);
  fields("sunlights", sunlights);
}

void TerritoryVillaHouse::Init(Ref<Manager> manager) {
  Territory::Init(manager);
  for (const auto parts : EnumValues<VillaColorParts>()) SetColor(parts, m->data->villa_data.color[parts]);
  if (type != Type::VillaHouse) return;
  InitEntrance();
  InitSunlight();
}

void TerritoryVillaHouse::SetColor(VillaColorParts parts, Color color) {
  for (const Ref<ColorObject>& sprite : Owner()->Gather<ColorObject>()) {
    // The two enums are distinct types and are matched by number, so their values must stay in
    // step.
    if (ToInt(sprite->type) == ToInt(parts)) sprite->SetColor(color);
  }
}

// The entrance is part of the house: it keeps its footprint and its place in the drawing, and serves nobody.
void TerritoryVillaHouse::InitEntrance() {
  const Ref<Furniture> entrance = Owner()->Get<Furniture>("EntranceObject");
  entrance->Init(m, FurnitureType::None, -1);
  entrance->SetRegion(true);
  entrance->SetSortList();
  entrance->SetTerritory(this);
}

// The sunlight is authored at its full strength.
void TerritoryVillaHouse::InitSunlight() {
  // Read once before the callbacks can run, because evening and night overwrite the alpha with 0
  // and the authored strength would be lost.
  const float full = sunlights[0]->color.a;
  DateManager::Add(TimeZone::Daytime, {this, [this, full] { FadeSunlight(full); }});
  DateManager::Add(TimeZone::Evening, {this, [this] { FadeSunlight(0); }});
  DateManager::Add(TimeZone::Night, {this, [this] { SetSunlight(0); }});
}

void TerritoryVillaHouse::SetSunlight(float alpha) {
  for (const Ref<SpriteRenderer>& patch : sunlights) patch->color.a = alpha;
}

// The previous handle goes in with the new routine, since two fades running together would
// overwrite each other's alpha.
void TerritoryVillaHouse::FadeSunlight(float goal) { fade = Utils::RunRoutine(this, Fade(goal), fade); }

Routine TerritoryVillaHouse::Fade(float goal) {
  for (float alpha = sunlights[0]->color.a; alpha != goal;) {
    // Clamping lands exactly on the goal, so the != test ends the loop: from 0 to 0.25 the alpha
    // goes 0.1, 0.2, 0.25. When it is already there, nothing runs.
    alpha = std::clamp(goal, alpha - kFadeStep, alpha + kFadeStep);
    SetSunlight(alpha);
    co_await WaitSeconds{kFadeInterval};
  }
}

}  // namespace kobalune

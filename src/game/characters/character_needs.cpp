/*
 * Wears down a dog's needs, refills them and makes them visible. UpdateMainStatus takes one point
 * at intervals from the need that DrawWear picks, and RecoveryStatus gives points back. Both write
 * to Data, and ChkStatus reads the record to add or remove props and to raise the hungry icon.
 * UpdateHarbor stands apart and picks the lit or unlit material by territory.
 */
#include "game/characters/character_steps.h"
#include "game/data/data.h"
#include "game/scene/field.h"
#include "game/scene/territory.h"
#include "game/staff/item.h"
#include "game/ui/common.h"
#include "game/ui/ui.h"

namespace kobalune {
namespace {

constexpr float kWearInterval = 5;
constexpr int kLastTutorialLesson = 2;
constexpr int kIdleWearOdds = 7;
constexpr int kHungryIconOdds = 30;
constexpr int kRefillSeconds = 5;

// The need that the main dog's present work wears down, if any does this time.
WorkerStatus DrawWear(const Character& dog) {
  // Null where the scene is not a field screen. There only one draw in seven goes on to pick a
  // need, so with an interval of 5 seconds about one in 35.
  const Ref<Field> screen = dog.m.As<Field>();
  if (!screen) {
    if (!steps::OneIn(kIdleWearOdds)) return WorkerStatus::NONE;
    return static_cast<WorkerStatus>(Random::Range(0, EnumCount<WorkerStatus>()));
  }
  if (Common::IsHarvestField(screen->type)) return WorkerStatus::CLEANLINESS;
  if (screen->type == FieldType::Flyers) return WorkerStatus::SLEEPLINESS;
  // Half the draws while cooking cost hunger, about one point in 10 seconds. Screens not named
  // here wear nothing.
  return screen->type == FieldType::Cooking && steps::OneIn(2) ? WorkerStatus::HUNGER : WorkerStatus::NONE;
}

bool IsIndoors(FieldType screen) {
  return screen == FieldType::Cooking || screen == FieldType::Jobs || screen == FieldType::Shop ||
         screen == FieldType::MainChange;
}

// Gives the dog the prop that shows a need while the need is urgent.
void ShowSign(Character& dog, WorkerStatus need, ItemType sign) {
  // Urgent means down to 0; a single point is enough to take the prop away again.
  if (dog.Record().status[need] > 0) return dog.ReleaseItem(sign);
  const bool washed_off = sign == ItemType::Dust && steps::IsIn(dog, TerritoryType::VillaPool);
  // HasItem keeps repeated calls from adding a second prop.
  if (dog.IsStatusRecoverState() || washed_off || dog.HasItem(sign)) return;
  const Ref<Item> item = dog.AddItem(sign);
  if (const Ref<Field> screen = dog.m.As<Field>()) {
    sign == ItemType::Sleepy || IsIndoors(screen->type) ? item->FieldCookingMask() : item->FieldMask();
  } else if (dog.shadow->Owner()->layer == Layer::Ignore) {
    // The dog is hidden behind a screen, and its props come back with it.
    item->FieldMask(MaskMode::None, MaterialType::Character, Layer::Ignore);
  }
}

}  // namespace

void Character::RecoveryStatus(WorkerStatus need) {
  // Each call counts as one time step, so this has to run once per step while the dog recovers.
  status_time += Time::kDelta;
  if (status_time < 1) return;
  status_time = 0;
  // A share of the maximum for each second: with a maximum of 100, 20 points a second fill an
  // empty need in 5 seconds.
  Data::instance->AddCharacterStatus(id, need, Data::GetStatusMax(id) / kRefillSeconds);
}

namespace steps {

void UpdateMainStatus(Character& figure) {
  Data& data = *Data::instance;
  // The timer stands still during recovery, and below until the lesson is achieved, so that
  // neither stretch counts towards the next loss.
  if (!figure.IsMainDog() || figure.IsStatusRecoverState()) return;
  if (data.MissionAchievement(MissionCategory::Lifework, kLastTutorialLesson) != Data::YES) return;
  figure.status_elapsed_time += Time::kDelta;
  if (figure.status_elapsed_time < kWearInterval) return;
  figure.status_elapsed_time = 0;
  if (const WorkerStatus need = DrawWear(figure); need != WorkerStatus::NONE)
    data.AddCharacterStatus(figure.id, need, -1);
}

void ChkStatus(Character& figure) {
  if (figure.type != CharacterType::Dog || figure.customer_id != -1) return;
  ShowSign(figure, WorkerStatus::CLEANLINESS, ItemType::Dust);
  const bool hungry = figure.Record().status[WorkerStatus::HUNGER] == 0 && !figure.IsStatusRecoverState();
  // SetHungry replaces whatever icon is up, so it is held back until there is none. The odds apply
  // to each call.
  if (hungry && !figure.feel && OneIn(kHungryIconOdds)) figure.SetHungry();
  ShowSign(figure, WorkerStatus::SLEEPLINESS, ItemType::Sleepy);
}

// Where the scene has lighting, the night does not reach a figure that is indoors.
void UpdateHarbor(Character& figure) {
  if (!figure.IsNeedToNoLighting() || Manager::IsWagonAppearance() || figure.water_fall) return;
  const bool indoors =
      IsIn(figure, TerritoryType::Wagon) || IsIn(figure, TerritoryType::Shop) || IsIn(figure, TerritoryType::OrderSpa);
  const MaterialType material = indoors ? MaterialType::CharacterNoLighting : MaterialType::Character;
  // On the way in, the change waits until the figure's region overlaps the territory's outline; on
  // the way out it is made at once.
  if (!figure.IsThisMaterial(material) &&
      (!indoors || figure.territory->OutlineTerritory().Overlap(figure.GetRegionCorner()))) {
    // Keeps the layer of the body, so that a figure on the Ignore layer stays there.
    figure.CustomMask(MaskMode::None, material, figure.GetParts(BodyPart::Body)->layer);
  }
  // Done on every call, because an item may have been added since the body last changed.
  for (const Ref<Item>& item : figure.items) item->SetMaterial(material);
}

}  // namespace steps

}  // namespace kobalune

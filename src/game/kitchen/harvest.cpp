/*
 * Lets one spot be picked and grow back. DoReap hides it and restarts the timer, and Update fades
 * it in and makes it RIPE again, the only state in which it answers touches or can be reaped. Fish
 * change their picture on a timer of their own, even while hidden.
 */
#include "game/kitchen/harvest.h"

#include "game/data/sprite_common.h"
#include "game/data/utils.h"
#include "game/kitchen/field_harvest.h"
#include "game/scene/touch_event.h"

namespace kobalune {
namespace {

constexpr float kEmptySeconds = 4.7F;
constexpr float kGrowSeconds = 0.3F;
constexpr int kFishPictures = 3;
constexpr EnumArray<FoodType, Vec2> kStandOffset = {
    {{{0.07F, -0.05F}, {0.07F, -0.25F}, {0.05F, -0.05F}, {0.05F, -0.05F}, {0.05F, -0.05F}}}};

}  // namespace

KOBALUNE_COMPONENT(Harvest);

void Harvest::Init(Ref<FieldHarvest> host, FoodType food) {
  const List<Ref<TouchEvent>> touches = Owner()->Gather<TouchEvent>();
  // field stays unset here, which keeps Update idle.
  if (touches.empty()) return Utils::Error("TouchEvent Component is Not Exisit.");
  field = host;
  type = food;
  sr = Owner()->Get<SpriteRenderer>();
  default_alpha = sr->color.a;
  const Ref<TouchEvent> touch = touches.front();
  touch->Owner()->layer = Layer::SubContents;
  touch->ClickDown.Add({this, &Harvest::OnTouchUp});
  touch->ClickMove.Add({this, &Harvest::OnTouchUp});
  if (type == FoodType::FISH) Swim();
}

void Harvest::Update() {
  if (!field) return;
  if (type == FoodType::FISH) Swim();
  if (state == eState::RIPE) return;
  timeout += Time::kDelta;
  if (timeout < kEmptySeconds) return;
  // With a default alpha of 1, a timeout of 4.85 gives 0.5 and GROW, and about 5 gives RIPE. A
  // paler sprite ripens a little sooner.
  sr->color.a = std::min((timeout - kEmptySeconds) / kGrowSeconds, default_alpha);
  state = sr->color.a < default_alpha ? eState::GROW : eState::RIPE;
}

void Harvest::Swim() {
  fish_timer -= Time::kDelta;
  if (fish_timer > 0) return;
  fish_timer = Random::Range(0.3F, 1.0F);
  sr->sprite = SpriteCommon::GetHarvestFish(Random::Range(0, kFishPictures));
}

int Harvest::SetOrderInLayer(int order_in_layer) {
  sr->order = order_in_layer;
  return order_in_layer + 1;
}

bool Harvest::DoReap() {
  if (state != eState::RIPE) return false;
  // Cleared at once, so a second reaper gets false.
  state = eState::NONE;
  timeout = 0;
  sr->color.a = 0;
  return true;
}

Vec2 Harvest::TargetPos() const { return Owner()->ToWorld(kStandOffset[type]); }

// A finger that rests on a spot while the fridge is full asks only once.
void Harvest::OnTouchUp() {
  if (state != eState::RIPE) return;
  // Touched in frames 100 and 101, the spot finds 100 stored the second time and keeps quiet;
  // after a gap of a frame it asks again.
  const bool resting = std::exchange(touched_at, Time::Frame()) == Time::Frame() - 1;
  if (!resting) field->OnTouchHarvest(this);
}

}  // namespace kobalune

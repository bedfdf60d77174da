/*
 * Dresses the object as the ordered drink or crepe, then moves it a fixed distance each frame
 * until it arrives, destroys it and runs the callback.
 */
#include "game/scene/effect_cooking.h"

#include "game/data/sprite_common.h"
#include "game/data/utils.h"

namespace kobalune {
namespace {

// The distance covered in a frame.
constexpr float kSpeed = 0.03F;

}  // namespace

KOBALUNE_COMPONENT(EffectCooking);

void EffectCooking::Init(Vec2 start_pos, Vec2 end, OrderKind order, FoodType topping, DrinkType drink,
                         Callback<> callback) {
  if (order == OrderKind::DRINK) {
    Owner()->Get<SpriteRenderer>("parts_1")->sprite = SpriteCommon::GetDrinkCup(drink);
    Owner()->Get<SpriteRenderer>("parts_2")->sprite = SpriteCommon::GetDrinkContents(drink);
  } else if (order == OrderKind::CREPE) {
    Owner()->Get<SpriteRenderer>("sprite")->sprite = SpriteCommon::GetCrepe(topping, CrepeMode::Cooking);
  }
  Owner()->position = start_pos;
  end_pos = end;
  end_callback = std::move(callback);
}

void EffectCooking::Update() {
  // The move comes first in the condition, so it happens every frame. Without a callback the
  // object stays at its goal and is not destroyed.
  if (!Utils::MoveTowards(Owner(), end_pos, kSpeed) || !end_callback) return;
  Owner()->Destroy();
  end_callback();
}

}  // namespace kobalune

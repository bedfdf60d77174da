/*
 * Shows a balloon over a figure, either with the foods that go into the fridge or as a sign that
 * it is empty. Both kinds are built by Make, which registers the balloon with HeadMarks, and then
 * get their own animation and lifetime.
 */
#include "game/ui/fridge_balloon.h"

#include "game/characters/head_marks.h"
#include "game/data/sprite_common.h"

namespace kobalune {
namespace {

constexpr std::string_view kTemplate = "Prefab/UI/fridge_balloon";
constexpr float kBaseSeconds = 1.5F;
constexpr float kSecondsPerFood = 0.2F;
constexpr float kEmptySeconds = 3;

}  // namespace

// Over a figure's head, where it keeps off older marks and balloons keep off it.
Ref<FridgeBalloon> FridgeBalloon::Make(Ref<Object> parent, Vec2 pos) {
  const auto made = Place<FridgeBalloon>(kTemplate, parent, pos);
  made->balloon = made->Owner()->Get<SpriteRenderer>("balloon");
  made->home = pos;
  HeadMarks::Add(made->balloon);
  return made;
}

// Once every figure has moved.
void FridgeBalloon::LateUpdate() { HeadMarks::RiseOverOlder(*Owner(), home, *balloon); }

Ref<FridgeBalloon> FridgeBalloon::Create(Ref<Object> parent, Vec2 pos, std::span<const FoodType> foods) {
  const auto balloon = Make(parent, pos);
  float seconds = kBaseSeconds;
  int slot = 0;
  for (const FoodType food : foods) {
    // The number goes up before the checks, so a NONE uses up its slot: {NONE, food} leaves food_1
    // alone and fills food_2.
    const Ref<Object> icon = balloon->Owner()->Find("food_" + std::to_string(++slot));
    if (!icon || food == FoodType::NONE) continue;
    icon->Get<SpriteRenderer>()->sprite = SpriteCommon::GetFoodUI(food);
    icon->SetActive(true);
    // Only icons that are shown add time: three of them give 1.5 + 3 * 0.2 = 2.1 seconds.
    seconds += kSecondsPerFood;
  }
  balloon->Play("StockFridge");
  balloon->RemoveAfter(seconds);
  return balloon;
}

Ref<FridgeBalloon> FridgeBalloon::CreateEmpty(Ref<Object> parent, Vec2 pos) {
  const auto balloon = Make(parent, pos);
  balloon->Play("FlashBalloon");
  balloon->RemoveAfter(kEmptySeconds);
  return balloon;
}

}  // namespace kobalune

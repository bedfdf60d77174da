#pragma once

#include "game/kitchen/food_product.h"

namespace kobalune {

class Lock;
struct DrinkData;

// The cup under one of the two dispensers.
class Drink : public FoodProduct {
 public:
  // The staff leave a dispenser alone while the player holds its drink.
  static bool IsProtectDragDrink(int drink_id) { return drink_id == drink_protect_id; }
  static void ClearProtectDrinkId() { drink_protect_id = -1; }

  void Declare(Fields& fields) override;
  void Init(Ref<Manager> manager, int dispenser);
  void Restore() override;
  void Clear() override;
  void SetOrderInLayer(int order_in_layer) override;
  // The dispenser's price in bones has been paid.
  void UnlockDrink();
  DrinkData& Record() const;

  DrinkType drink_type = DrinkType::None;

 private:
  void ShowPouring();
  void ShowReady();

  void OnTouch() override;
  bool OnDragStart() override;
  void LetGo() override;
  bool HandOver(int counter) override;
  void Consume() override;

  static inline int drink_protect_id = -1;

  int area = 0;
  Ref<SpriteRenderer> contents;
  Ref<SpriteRenderer> lamp;  // lit while a drink is ready
  Ref<ClipPlayer> pouring;
  Ref<Lock> lock_icon;
};

}  // namespace kobalune

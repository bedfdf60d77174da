#pragma once

#include "game/kitchen/crepe_mode.h"
#include "game/kitchen/food_product.h"

namespace kobalune {

struct CrepeData;

// The crepe on one plate: under the player's hand on the kitchen screen, or just to look at on the wagon.
class Crepe : public FoodProduct {
 public:
  using Mode = CrepeMode;

  // The staff leave a plate alone while the player holds its crepe.
  static bool IsProtectDragCrepe(int crepe_id) { return crepe_id == crepe_protect_id; }
  static void ClearProtectCrepeId() { crepe_protect_id = -1; }

  void Declare(Fields& fields) override;
  void Init(Ref<Manager> manager, int plate);
  void Restore() override;
  void Clear() override;
  void SetOrderInLayer(int order_in_layer) override;
  // Only a baked crepe takes a topping.
  bool IsOverlap(const Box& topping) const;
  void SetFood(FoodType topping);
  CrepeData& Record() const;

  Mode mode = Mode::Cooking;

 private:
  void ShowBaking();
  void ShowBaked();
  void ShowBurnt();
  void ShowComplete();
  void ShowSteam();
  void StopCooking();
  Ref<SpriteRenderer> Silhouette() const;

  bool IsOverTrash() const override;
  void OnTouch() override;
  bool OnDragStart() override;
  void LetGo() override;
  bool HandOver(int counter) override;
  void Consume() override;

  static inline int crepe_protect_id = -1;

  int area = 0;
  Ref<SpriteRenderer> burnt;   // fades in over the dough, and later shows the finished crepe
  Ref<SpriteRenderer> scorch;  // covers a crepe that has burnt
  Ref<Object> steam;
};

}  // namespace kobalune

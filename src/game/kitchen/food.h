#pragma once

#include "engine/engine.h"
#include "game/data/food_type.h"

namespace kobalune {

class Crepe;
class DropArea;
class TouchEvent;

// A topping that can be dragged out of its dish, and the base of whatever else is dragged in the kitchen.
// It slides home when it is let go where nothing takes it.
class Food : public Component {
 public:
  // The staff count a dish one lower while the player holds its topping.
  static bool IsProtectDragFood(int dish_id) { return dish_id == protect_id; }
  static void ClearProtectId() { protect_id = -1; }

  void Declare(Fields& fields) override;
  void Update() override { BackTo(); }
  void OnDestroy() override;

  // Shows a topping that rests where it is now. `food_id` is its dish or basket.
  void Init(FoodType food_type, int food_id, int order_in_layer);
  void SetFridge(Ref<DropArea> area) { fridge_area = area; }
  void SetTrash(Ref<DropArea> area);
  void DisableTrash() { trash_open = false; }
  void SetPlate(Ref<Crepe> crepe, int plate) { crepes[plate] = crepe; }
  void SetEnabled(bool touchable);
  void SetTouchEnabled(bool touchable) { SetEnabled(touchable); }
  void SetColor(Color color) { sr->color = color; }
  void BackToDefaultPos(bool immediate);
  // Its rectangle in the world.
  Box Bounds() const { return Owner()->LocalToWorld().Bounds({}, size); }

  FoodType type = FoodType::NONE;
  int id = -1;
  bool dragging = false;
  Ref<SpriteRenderer> sr;
  Ref<TouchEvent> touch;

 protected:
  static constexpr int kDraggedOrder = 20000;

  // Takes the present place as home, and listens to `area`.
  void Bind(Ref<TouchEvent> area);
  // Follows the finger, with its centre `lift` of its height above it.
  void Follow(float lift);
  void BackTo();
  bool IsOver(Ref<DropArea> area) const;
  virtual bool IsOverTrash() const { return trash_open && IsOver(trash_area); }

  virtual void OnTouch() {}
  // False refuses the drag, whose moves and drop are then ignored.
  virtual bool OnDragStart();
  virtual void OnDrag();
  virtual void OnDragEnd();
  // Gives back what the drag has claimed. It runs before the drop, or in its place when the item is destroyed.
  virtual void LetGo();

  Ref<DropArea> trash_area;

 private:
  Ref<Crepe> CrepeBeneath() const;

  static inline int protect_id = -1;

  Vec2 size;
  Vec2 default_pos;
  bool is_back = false;
  bool trash_open = false;
  Ref<DropArea> fridge_area;
  Array<Ref<Crepe>, 3> crepes;
};

}  // namespace kobalune

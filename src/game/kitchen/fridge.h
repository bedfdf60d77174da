#pragma once

#include "engine/engine.h"
#include "game/data/kitchen_data.h"

namespace kobalune {

class Crepe;
class CustomText;
class DropArea;
class Food;
class Manager;

// The strip that shows the five dishes of the area's fridge. The stored counts change at once; the shown ones follow
// as the food lands.
class Fridge : public Component {
 public:
  // Toppings are dragged out of it in the kitchen, and fly into it on a field.
  enum class Mode { None = -1, Cooking, Harvest, Max };

  struct Dishes {
    Ref<Object> root;
    Ref<Food> food;  // none while the dish shows nothing
    Ref<CustomText> text;
    int count = 0;
  };

  static inline Ref<Fridge> instance;

  // Show a staff dog bringing its harvest, or taking toppings. The lists are read in pairs.
  static void UpdateStock(int worker_id, const List<int>& dishes_index, const List<FoodType>& foods);
  static void UpdateFlow(int worker_id, const List<int>& dishes_index, const List<FoodType>& foods);

  void Init(Ref<Manager> manager, Mode view_mode);
  // Lets the toppings be dropped on that crepe and in the trash.
  void SetTargetRect(Ref<Crepe> crepe, Ref<DropArea> trash);

  // Whether the stored dish really holds the topping that is shown in it.
  bool IsInStock(Ref<Food> food) const;
  // A topping is picked up; hovers over the fridge or away from it; is put back or used up.
  void CarryFood(Ref<Food> food);
  void EnterFood(Ref<Food> food);
  void LeaveFood(Ref<Food> food);
  void FixFood(Ref<Food> food);
  void FixLeaveFood(Ref<Food> food);
  // Takes away the ghost and the marker of a drag.
  void EndCarry(int dish_index);
  void OnDestroy() override;

  // Stores a picked food and gives its dish, or -1 when there is no room. `target` gets the dish's place in the world.
  int ReservedDish(FoodType type, Vec2& target);
  // That food has landed.
  void FixHarvest(int dish_index, FoodType type);

  Mode mode = Mode::None;
  Array<Dishes, FridgeData::DishesMax> dishes;

 private:
  // The staff's visits of one kind, shown one after another.
  struct PopUp {
    enum class eType { Stock, Flow, Max };
    struct Info {
      int worker_id = 0;
      List<int> dish_index;
      List<FoodType> foods;
    };
    List<Info> info;
    RoutineHandle showing;
  };

  FridgeData& Stored() const;
  void SetFood(int index, FoodType type, Color color);
  void AddToCount(int index, FoodType type, int change);
  void Bounce(int index, std::string_view clip);
  static Ref<Food> CreateLooseFood(Ref<Object> parent, FoodType type, float alpha);

  void QueuePopUp(PopUp::eType type, PopUp::Info visit);
  Routine ShowVisits(PopUp::eType type);
  Routine FlyWorkerFood(int index, FoodType food, PopUp::eType type);

  Ref<Manager> m;
  Ref<SpriteRenderer> body;
  Ref<Object> plus;     // the "-1" over the dish of a dragged topping
  Ref<Food> temp_food;  // the ghost that it leaves in its dish
  List<Ref<Crepe>> crepes;
  Ref<DropArea> trash_area;
  EnumArray<PopUp::eType, PopUp> popup_list;
};

}  // namespace kobalune

/*
 * Keeps the dishes on the screen in step with the stored fridge of the area. Two counts live side
 * by side: the one in Stored() changes as soon as food is reserved or used, while Dishes::count
 * follows through AddToCount when the change is to be seen. A drag runs from CarryFood through
 * EnterFood and LeaveFood to EndCarry, and then to FixFood or FixLeaveFood. A picked food runs
 * from ReservedDish to FixHarvest.
 */
#include "game/kitchen/fridge.h"

#include "game/data/data.h"
#include "game/data/prefab_data.h"
#include "game/data/utils.h"
#include "game/kitchen/crepe.h"
#include "game/kitchen/drop_area.h"
#include "game/scene/custom_text.h"
#include "game/scene/manager.h"

namespace kobalune {
namespace {

constexpr Color kTextDefault = Color::Hex(0x5B3A2E);
constexpr Color kTextNoFood{1, 0.53F, 0.1F, 1};
constexpr Color kBodyLit{0.72F, 0.92F, 1, 1};
constexpr Color kPreview = Color().WithAlpha(0.5F);
constexpr Vec2 kPlaceInKitchen{-0.75F, -0.8F};
constexpr int kDishFoodOrder = 9000;
constexpr int kLooseFoodOrder = 10000;

}  // namespace

KOBALUNE_COMPONENT(Fridge);

void Fridge::Init(Ref<Manager> manager, Mode view_mode) {
  instance = this;
  m = manager;
  mode = view_mode;
  body = Owner()->Get<SpriteRenderer>("bg");
  for (int index = 0; index < dishes.Count(); ++index) {
    Dishes& dish = dishes[index];
    dish.root = Owner()->Child("dishes_" + std::to_string(index + 1));
    dish.text = dish.root->Get<CustomText>("text");
    // The shown count starts at 0, so adding the stored one sets it and creates the topping in one
    // go.
    AddToCount(index, Stored().dishes[index].type, Stored().dishes[index].count);
  }
  if (mode != Mode::Cooking) return;
  Owner()->position = kPlaceInKitchen;
  Food::ClearProtectId();
}

void Fridge::OnDestroy() {
  // Stored() needs m, which is unset if Init has not run.
  if (!m) return;
  for (FridgeData::Dishes& dish : Stored().dishes) dish.operate = false;
}

FridgeData& Fridge::Stored() const { return Data::instance->store_data[m->area].fridge; }

void Fridge::SetTargetRect(Ref<Crepe> crepe, Ref<DropArea> trash) {
  crepes.push_back(crepe);
  trash_area = trash;
  for (const Dishes& dish : dishes) {
    // An empty dish gets these targets later, when SetFood makes its topping.
    if (!dish.food) continue;
    dish.food->SetPlate(crepe, crepe->id);
    dish.food->SetTrash(trash);
  }
}

// Makes the dish show that kind of food.
void Fridge::SetFood(int index, FoodType type, Color color) {
  Ref<Food>& food = dishes[index].food;
  // A topping of the right kind is only recoloured, so a drag in progress keeps its object.
  if (!food || food->type != type) {
    DestroyOwner(food);
    food = PrefabData::GetFood().Instantiate<Food>(dishes[index].root);
    food->Init(type, index, kDishFoodOrder);
    food->SetEnabled(mode == Mode::Cooking);
    food->SetFridge(body->Owner()->Get<DropArea>());
    food->SetTrash(trash_area);
    for (const Ref<Crepe>& crepe : crepes) food->SetPlate(crepe, crepe->id);
  }
  food->SetColor(color);
}

// Changes the shown count. It may dip below 0 when a cook takes a food whose arrival is still to be shown.
void Fridge::AddToCount(int index, FoodType type, int change) {
  Dishes& dish = dishes[index];
  // Only the text is clamped. With 0 shown, a take gives -1, and the late arrival then brings it
  // back to 0, not to 1.
  dish.count += change;
  dish.text->SetText(std::to_string(std::clamp(dish.count, 0, FridgeData::FoodMax)));
  dish.text->SetColor(dish.count > 0 ? kTextDefault : kTextNoFood);
  const FoodType stored = Stored().dishes[index].type;
  if (dish.count > 0) {
    // The given kind serves only when the stored dish has none.
    SetFood(index, stored != FoodType::NONE ? stored : type, Color());
  } else if (!dish.food || !dish.food->dragging) {
    // A topping in the player's hand outlives its emptied dish. FixFood calls again with a change
    // of 0, which clears it away then.
    DestroyOwner(std::exchange(dish.food, {}));
  }
}

void Fridge::Bounce(int index, std::string_view clip) { dishes[index].root->Get<ClipPlayer>()->Play(clip); }

Ref<Food> Fridge::CreateLooseFood(Ref<Object> parent, FoodType type, float alpha) {
  const Ref<Food> food = PrefabData::GetFood().Instantiate<Food>(parent);
  // An id of -1 names no dish, so this food must not reach the methods that index by it; its touch
  // is switched off for good below.
  food->Init(type, -1, kLooseFoodOrder);
  food->SetEnabled(false);
  food->SetColor(Color().WithAlpha(alpha));
  return food;
}

bool Fridge::IsInStock(Ref<Food> food) const {
  const FridgeData::Dishes& dish = Stored().dishes[food->id];
  return dish.count > 0 && dish.type == food->type;
}

void Fridge::CarryFood(Ref<Food> food) {
  Stored().dishes[food->id].operate = true;
  temp_food = CreateLooseFood(dishes[food->id].root, food->type, 0.7F);
  temp_food->sr->order = kDishFoodOrder;
  food->sr->order = kLooseFoodOrder;
}

void Fridge::EnterFood(Ref<Food> food) {
  Destroy(std::exchange(plus, {}));
  body->color = kBodyLit;
  food->SetColor(Color());
}

void Fridge::LeaveFood(Ref<Food> food) {
  const Dishes& dish = dishes[food->id];
  body->color = Color();
  if (dish.count == 1) food->SetColor(kPreview);
  // Further calls keep the marker that is already up.
  if (plus) return;
  plus = PrefabData::GetPlus().Instantiate(dish.root);
}

void Fridge::EndCarry(int dish_index) {
  if (!m || !body) return;
  Stored().dishes[dish_index].operate = false;
  body->color = Color();
  Destroy(std::exchange(plus, {}));
  DestroyOwner(std::exchange(temp_food, {}));
}

void Fridge::FixFood(Ref<Food> food) {
  food->sr->order = kDishFoodOrder;
  food->BackToDefaultPos(false);
  AddToCount(food->id, food->type, 0);
}

void Fridge::FixLeaveFood(Ref<Food> food) {
  // The stored dish is changed first, because AddToCount reads its kind.
  Stored().Del(m->area, food->id);
  food->sr->order = kDishFoodOrder;
  food->BackToDefaultPos(true);
  AddToCount(food->id, food->type, -1);
}

int Fridge::ReservedDish(FoodType type, Vec2& target) {
  const int index = Stored().Reserved(type);
  if (index == -1) return -1;
  // Tested before Add changes the stored dish. The pale topping marks the place until FixHarvest
  // shows it in full colour.
  if (Stored().dishes[index].count == 0) SetFood(index, type, kPreview);
  Stored().Add(m->area, type, index);
  target = dishes[index].root->WorldPosition();
  return index;
}

void Fridge::FixHarvest(int dish_index, FoodType type) {
  AddToCount(dish_index, type, 1);
  Bounce(dish_index, "Down");
}

}  // namespace kobalune

#include "game/characters/character.h"
#include "game/kitchen/crepe.h"
#include "game/kitchen/crepe_manager.h"
#include "game/kitchen/drink.h"
#include "game/kitchen/drink_manager.h"
#include "game/kitchen/field_cooking.h"
#include "game/kitchen/fridge.h"
#include "game/staff/customer_manager.h"
#include "game/staff/jobs.h"
#include "game/staff/parttime_manager.h"
#include "game/staff/roster.h"

namespace kobalune {
namespace {

using namespace roster;
using CM = CustomerManager;
using PM = ParttimeManager;

// One chance in so many, by level, that a cook eats a crepe that nobody is waiting for.
constexpr Array<int, CharacterData::LEVEL_MAX + 1> kEatOdds = {0, 8, 26, 96, 206, 206};
// With no more customers than this, a second cook looks for other work.
constexpr int kShortLine = 2;

// One second of one cook, who does the most pressing thing. Inside the kitchen screen, the screen does the walking.
class Cook {
 public:
  Cook(int wagon_area, int worker_id) : area(wagon_area), id(worker_id) {}

  void Tick() {
    if (const int plate = FindPlate(CrepeState::BURNT); plate != -1) return Trash(plate);
    if (const int plate = FindPlate(CrepeState::COMPLETE); plate != -1) {
      if (!screen) return HandleFinished(plate);
      if (wishes > 0) return screen->TakeCompleteCrepe(id, plate);
    }
    if (const int plate = FindPlate(CrepeState::BAKED); plate != -1 && wishes > 0) {
      if (has_food) return CrepeManager::Complete(CrepeOn(plate), PickTopping());
      if (ShouldFetchFood()) return GoHarvesting();
    }
    if (TendDrinks()) return;
    if (FindPlate(CrepeState::BAKING) != -1 && !has_food && ShouldFetchFood()) return GoHarvesting();
    if (const int plate = FindPlate(CrepeState::NONE); plate != -1) BakeOrLeave(plate);
  }

 private:
  CrepeData& CrepeOn(int plate) const { return wagon.plates[plate].cook_crepe; }
  bool ShouldFetchFood() const { return Selected(id, SkillType::HARVEST) && !IsFarmParttimer(area); }

  // The first plate in that state that neither the player nor another dog has a hand on, or -1.
  int FindPlate(CrepeState state) const {
    for (int plate = 0; plate < StoreData::PLATE_MAX; ++plate) {
      if (CrepeOn(plate).state != state || Crepe::IsProtectDragCrepe(plate)) continue;
      if (!kitchen || kitchen->CrepeStateInField(state, id, plate)) return plate;
    }
    return -1;
  }

  void Leave() {
    PM::SetState(id, StaffState::NONE);
    PM::RemoveKitchenParttimer(area, id);
  }

  void GoHarvesting() {
    jobs::GoFarming(area, id);
    PM::RemoveKitchenParttimer(area, id);
  }

  void Trash(int plate) {
    if (!screen) return CrepeManager::Clean(CrepeOn(plate));
    Dog(id).state = StaffState::TRASH;
    screen->TrashCrepe(id, plate);
  }

  void HandleFinished(int plate) {
    if (!CM::IsOrderCustomer(area)) return PM::IsEatOK(area, id) ? Eat(plate) : Leave();
    int slot = -1;
    const int price = CM::FixCrepe(area, CrepeOn(plate).food_type, slot, -1);
    if (price == -1) {
      TendDrinks();
      return;
    }
    PM::SetCrepeSales(area, slot, price);
    CrepeManager::Clean(CrepeOn(plate));
  }

  // Only where the player can see it.
  void Eat(int plate) {
    const Ref<Character> dog = Manager::IsCurrent(area, id) ? Figure(id) : nullptr;
    if (!dog) return;
    dog->SetEatingCrepe(CrepeOn(plate).food_type);
    CrepeManager::Clean(CrepeOn(plate));
    PM::SetState(id, StaffState::CREPE_EATING);
    dog->EatCrepeWorker();
  }

  // The wishes at the counters that no finished crepe covers yet.
  List<FoodType> OpenWishes() const {
    List<FoodType> open;
    for (const int slot : wagon.order_customer) open.push_back(wagon.customers[slot].request_food);
    for (const PlateData& plate : wagon.plates) {
      if (plate.cook_crepe.state == CrepeState::COMPLETE) open.Remove(plate.cook_crepe.food_type);
    }
    if (kitchen) {
      for (const auto& worker : kitchen->workers) open.Remove(worker.crepe_food);
    }
    return open;
  }

  // A dish with something that is wished for, or else the one nearest to running out.
  int ChooseDish() const {
    const auto& dishes = wagon.fridge.dishes;
    for (const FoodType wish : OpenWishes()) {
      for (const auto& dish : dishes) {
        if (dish.type == wish && UsableCount(dish) > 0) return dish.index;
      }
    }
    const auto rank = [](const auto& dish) { return std::pair(UsableCount(dish) == 0, UsableCount(dish)); };
    return std::min_element(dishes.begin(), dishes.end(), [&](auto& a, auto& b) { return rank(a) < rank(b); })->index;
  }

  FoodType PickTopping() {
    const int dish = ChooseDish();
    const FoodType topping = wagon.fridge.dishes[dish].type;
    wagon.fridge.Del(area, dish);
    if (area == Data::instance->main_area) Fridge::UpdateFlow(id, {dish}, {topping});
    return topping;
  }

  // Serves or pours one drink that is wished for; false when there is none to see to.
  bool TendDrinks() {
    for (DrinkData& drink : wagon.drink) {
      const int slot = CM::GetDrinkLikeCustomerId(area, drink.type);
      if (slot == -1) continue;
      if (drink.state == DrinkState::COMPLETE && !Drink::IsProtectDragDrink(drink.id)) {
        screen ? screen->GetCompleteDrink(id, drink.id) : PM::GiftDrink(area, id, slot, drink.type, drink.id);
        return true;
      }
      if (drink.state == DrinkState::NONE && !(screen && screen->IsTakingDrink(drink.type))) {
        DrinkManager::Pouring(drink);
        return true;
      }
    }
    return false;
  }

  int CrepesUnderWay() const {
    int count = kitchen ? kitchen->GetTakingCrepe() : 0;
    for (int plate = 0; plate < StoreData::PLATE_MAX; ++plate) {
      const CrepeState state = CrepeOn(plate).state;
      if (state != CrepeState::NONE && state != CrepeState::BURNT && !Crepe::IsProtectDragCrepe(plate)) ++count;
    }
    return count;
  }

  bool IsSpare() const {
    const auto is_held = [](const PlateData& plate) { return plate.use_chara != -1; };
    const bool has_other_job = Selected(id, SkillType::FLYERS) || Selected(id, SkillType::HARVEST);
    return has_other_job && CM::CountCustomer(area) <= kShortLine &&
           std::count_if(wagon.plates.begin(), wagon.plates.end(), is_held) > 1;
  }

  void BakeOrLeave(int plate) {
    if (!CM::IsOrderCustomer(area)) return Leave();
    if (CrepesUnderWay() < wishes) {
      if (has_food) return CrepeManager::Baking(CrepeOn(plate));
      return Selected(id, SkillType::HARVEST) ? GoHarvesting() : Leave();
    }
    if (has_food && IsSpare()) return Leave();
    if (!has_food && ShouldFetchFood()) GoHarvesting();
  }

  const int area;
  const int id;
  StoreData& wagon = Wagon(area);
  const Ref<FieldCooking> kitchen = KitchenIn(area);
  const Ref<FieldCooking> screen = KitchenOf(id);  // the same, if the cook is inside it
  const int wishes = CM::GetOrderCrepeCount(area);
  const bool has_food = CountFoodStock(area) > 0;
};

}  // namespace

void ParttimeManager::CharaStateCooking(int area, int worker_id) {
  if (Dog(worker_id).state != StaffState::COOKING) return;
  jobs::Wear(area, worker_id);
  Cook(area, worker_id).Tick();
}

bool ParttimeManager::IsEatOK(int area, int worker_id) {
  const int odds = area == -1 ? 0 : kEatOdds[Dog(worker_id).level];
  return odds > 0 && Random::Range(0, odds) == 0;
}

}  // namespace kobalune

#pragma once

#include "game/data/store_data.h"
#include "game/scene/field.h"
#include "game/staff/item_type.h"
#include "game/staff/order_kind.h"

namespace kobalune {

class Crepe;
class Drink;
class DropArea;
class Feels;
class TerritoryWagon;
class Trash;

// The kitchen screen. The cooks and the customers at the counters appear in it as copies, while their twins in the
// play scene are hidden; closing hands each twin what became of its copy. Plate i lies behind counter i.
class FieldCooking : public Field {
 public:
  // A staff dog on the screen, and what it is fetching or carrying.
  struct WorkerInfo {
    enum class eState { WORK, EXIT };

    static constexpr int kMiddlePlate = 1;

    bool IsCarrying() const { return crepe_food != FoodType::NONE || drink_type != DrinkType::None; }
    void Clear() { *this = {dog, state}; }

    Ref<Character> dog;
    eState state = eState::WORK;
    int target_crepe = -1;
    int target_customer = -1;
    FoodType crepe_food = FoodType::NONE;
    DrinkType drink_type = DrinkType::None;
    bool handing_over = false;      // its gift is in the air
    int next_plate = kMiddlePlate;  // where it goes to cook when it stands at no plate
  };

  struct CustomerInfo {
    enum class eState { WAIT, EXIT };

    Ref<Character> guest;
    eState state = eState::WAIT;
    bool reserve = false;  // a staff dog's gift is on its way to this customer
    List<Ref<Feels>> feel_list{};
  };

  // The kitchen if it is the open screen, else none.
  static Ref<FieldCooking> Current();

  void Init(Ref<Manager> host) override;
  void Post() override;
  void CompletedOpen(bool first) override;
  void Update() override;
  void Close(bool immediate) override;
  Ref<Territory> GetDefaultTerritory() override;
  // Shows or hides the price list, and tells whether it is now shown.
  bool PushedPriceBoard();

  const List<Ref<Crepe>>& GetCrepes() const;
  const List<Ref<Drink>>& GetDrink() const;
  Ref<Trash> GetTrash() const;
  const List<Ref<DropArea>>& GetCustomers() const;

  // The cooks (field_cooking_staff.cpp): their orders, their arrivals, and what they have claimed.
  Ref<Character> _addCharacter(CharacterType kind, int id, Purpose purpose) override;
  void TakeCompleteCrepe(int worker_id, int plate_id);
  void GetCompleteDrink(int worker_id, int drink_id);
  void TrashCrepe(int worker_id, int plate_id);
  void RemoveKitchen(Ref<Character> dog);

  void ArriveAtPlate(Ref<Character> dog);
  void ArriveTrash(Ref<Character> dog);
  void ArriveAtCooking(Ref<Character> dog);
  void EndCrepeEating(Ref<Character> dog);

  bool CrepeStateInField(CrepeState crepe_state, int worker_id, int plate_id) const;
  bool IsFreeCrepe(int worker_id, int plate_id) const;
  bool IsFreeCustomer(int customer_id) const;
  bool IsTakingDrink(DrinkType drink) const;
  int GetTakingCrepe() const;

  // The counters (field_cooking_counters.cpp).
  Ref<Character> _addCharacter(int customer_id, CharacterType kind, int id, ClothesSet clothes,
                               Purpose purpose) override;
  // A customer steps up to a counter while the screen is open.
  void GoOrder(int customer_id);
  // Shows the customer's wishes.
  void SetFeel(Ref<Character> customer);
  // The player drops an item on a counter. False when the customer there does not take it.
  bool FixCrepeForCustomers(Ref<Crepe> crepe, int counter);
  bool FixDrinkForCustomers(Ref<Drink> drink, int counter);
  // The order is complete: the customer pays and leaves.
  void CatchCrepe(int customer_id, bool like_food) { Leave(customer_id, OrderKind::CREPE, like_food); }
  void CatchDrink(int customer_id, bool like_food) { Leave(customer_id, OrderKind::DRINK, like_food); }
  // Shows a payment that has already been booked.
  void _getMoney(int customer_id, OrderKind order, bool like_food);
  void ArriveAtcustomerExit(Ref<Character> customer);
  // Null for a customer who is not on the screen.
  CustomerInfo* SearchCustomer(int customer_id);

  List<WorkerInfo> workers;
  List<CustomerInfo> guests;

 private:
  StoreData& Store() const;
  // These replace whatever the figure holds.
  static void Hold(Ref<Character> figure, ItemType prop);
  static void HoldCrepe(Ref<Character> figure, FoodType topping);
  static void HoldDrink(Ref<Character> figure, DrinkType drink);

  WorkerInfo* SearchWorker(int worker_id);
  void MakeWorkers();
  void UpdateWorker(WorkerInfo& worker);
  static void Halt(Character& dog);
  void MakeRoom(Character& dog) const;
  void ResumeCooking(WorkerInfo& worker);
  bool CanTake(int plate_id, CrepeState wanted) const;
  static bool StandsAt(const Character& dog, int plate_id);
  void TakeAndEat(WorkerInfo& worker);
  void EatCrepe(WorkerInfo& worker);
  void ReturnWorkers();
  void SendTwinAway(int worker_id);
  void PutTwinAtPlate(int worker_id, int plate_id);

  // A cook's way from a plate or dispenser to a customer (field_cooking_serving.cpp).
  void Serve(WorkerInfo& worker);
  void PickUpCrepe(WorkerInfo& worker);
  void GetCompleteCrepe(WorkerInfo& worker);
  bool StillWants(const WorkerInfo& worker) const;
  bool SetTargetCustomer(WorkerInfo& worker);
  void GiftOrderAnim(WorkerInfo& worker, CustomerInfo& customer);
  void GiftOrderAnimEnd(int worker_id);

  Ref<Character> AddCustomer(int customer_id, bool at_counter);
  Purpose CounterPurpose(int customer_id) const;
  void MakeCustomers();
  CustomerInfo* WillingCustomer(int counter);
  void EnsureOrder(int customer_id);
  void GiveCrepe(CustomerInfo& customer, FoodType topping);
  void GiveDrink(CustomerInfo& customer, DrinkType drink);
  void Leave(int customer_id, OrderKind order, bool like_food);
  void ReturnCustomer(const CustomerInfo& customer);

  Ref<TerritoryWagon> wagon;
  Ref<ButtonObject> price_board;
  Ref<Object> detail_price_board;
  bool cooking_close = false;
};

}  // namespace kobalune

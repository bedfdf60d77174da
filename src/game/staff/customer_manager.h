#pragma once

#include "engine/engine.h"
#include "game/characters/character_type.h"
#include "game/characters/clothes_set.h"
#include "game/data/food_type.h"
#include "game/data/store_enums.h"
#include "game/scene/purpose.h"
#include "game/staff/order_kind.h"

namespace kobalune {

class Manager;
struct CustomerData;

// The customers of every open area, from the flyer to the way home. On screen their figures are sent on errands; off
// screen their records count turns. A customer is known by its area and its `slot` there, -1 being nobody.
class CustomerManager : public Component {
 public:
  static inline Ref<CustomerManager> instance;

  // Makes the manager on first use.
  static Ref<CustomerManager> Init(Ref<Manager> m);
  void Update() override;
  // One turn of every area's customers.
  static void CheckCustomerReg();
  // Makes the figures of the area on screen.
  static void RestoreCustomerFromList();

  // New customers.

  static int CreateCustomerId(int area);
  static CharacterType CreateCustomerType(int area);
  // A kind drawn among the first `kinds` of the customers' kinds: the first four come everywhere.
  static CharacterType DrawCustomerType(int kinds);
  static int CreateCustomerTypeId(CharacterType type);
  static ClothesSet CreateCustomerClothes(CharacterType type);
  // Draws and stores the slot's looks.
  static void CreateCustomer(int area, int slot);
  // Puts the slot at the end of the queue.
  static void ReservedCustomer(int area, int slot);
  static void DeleteReservedCustomer(int area, int slot);
  // Queues the slot, lets its figure walk in and counts it.
  static void AddCustomer(int area, int slot);
  static void SetTotalCustomer(int count);

  // Orders.

  static OrderKind GetOrder(int area);
  static FoodType GetPopularFood(int area);
  static DrinkType GetPupularDrink(int area);
  // Draws and stores the customer's wishes.
  static void SetOrder(int area, int slot);
  // What a harvesting dog fetches: rather what the fridge lacks.
  static FoodType GetHarvestFood(int area);

  // Serving. The `Fix` functions answer the price for the caller to book, or -1 when nobody takes the item.

  static int ChooseCustomer(int area, FoodType topping);
  static int ChooseDrinkCustomer(int area, DrinkType type);
  // Serves the customer at `counter`, or with -1 whoever suits best; `slot` gets who it was.
  static int FixCrepe(int area, FoodType topping, int& slot, int counter);
  static int FixCrepeConfirmCustomer(int area, FoodType topping, int slot);
  static int FixDrinkConfirmCustomer(int area, DrinkType type, int slot);
  static int SetCrepePrice(FoodType topping, bool liked);
  static int SetDrinkPrice(DrinkType type, bool liked);
  static void AddEating(int area, int slot, OrderKind kind, bool liked);

  // Queries.

  static CustomerData& GetCustomer(int area, int slot);
  // The counter that waits for the customer, or -1.
  static int GetCustomerWaitKitchenId(int area, int slot);
  static Purpose GetPurposeFromPlateID(int counter);
  // The counter that a state walks to or waits at, or -1.
  static int CounterOf(CustomerState state);
  static bool IsWaitPurchase(CustomerState state);
  // The state that follows once a customer walking to the queue or a counter is there.
  static CustomerState Arrived(CustomerState state);
  static bool IsOrderCustomer(int area) { return CountOrderCustomer(area) > 0; }
  static bool CheckWaitCustomerMax(int area);
  static int CountWaitCustomer(int area);
  static int CountOrderCustomer(int area);
  static int CountCustomer(int area) { return CountWaitCustomer(area) + CountOrderCustomer(area); }
  // About the open wishes at the counters.
  static int GetOrderCrepeCount(int area);
  static bool IsCompleteOrder(int area, int slot);
  static bool IsOrderDrinkOnly(int area);
  static int GetDrinkLikeCustomerId(int area, DrinkType type);

 private:
  float update_count = 0;
};

}  // namespace kobalune

#pragma once

#include "engine/engine.h"
#include "game/data/food_type.h"
#include "game/scene/purpose.h"
#include "game/staff/staff_state.h"

namespace kobalune {

class Character;
class Manager;

// The staff scheduler. Once a second it moves every staff dog of every open area on: a dog with a figure on screen is
// sent on errands, any other takes a counted turn. All it knows is in the saved records; it owns only two timers.
class ParttimeManager : public Component {
 public:
  using eState = StaffState;

  static constexpr float STOCK_TIME = 300;  // seconds between two payouts of the other areas' takings

  static inline Ref<ParttimeManager> instance;

  // Makes the scheduler on first use, and binds it to the scene.
  static Ref<ParttimeManager> Init(Ref<Manager> m);
  void Update() override;
  // Shifts the baking times by the length of a pause.
  void ResumeNotify(int pause_seconds);

  // One step of every area's plates and dispensers, and one of its staff.
  static void CrepeMonitoring();
  static void CheckParttimerReg();
  // Puts the figures of the area on screen where their saved states say.
  static void RestoreWorkerFromState();

  // States and errands.

  // Stores the state, unless the dog is the main dog.
  static void SetState(int worker_id, StaffState state);
  static void SetAllWorkerStateNone(int area);
  // One counted turn.
  static void SetParttimerAction(int area, int worker_id);
  // The errand that carries a state out.
  static Purpose changePurpose(int area, StaffState state, int worker_id);
  static void SetParttimerPurpose(int area, Ref<Character> character);
  static void SetWorkerPurpose(int area, int worker_id);
  // Stops what the dog is doing, after its jobs were changed.
  static void EndWork(int area, int worker_id);
  // Whether the dog's place is the loaded scene, and whether it works inside the open screen.
  static bool IsStayScene(int worker_id);
  static bool IsStayField(int worker_id);

  // The staff.

  static int GetAllWorkerCount();
  // The area whose list holds the dog, or -1.
  static int GetWorkerArea(int worker_id);
  static bool IsOnlyFlyers(int worker_id);
  static bool IsOnlyHarvest(int worker_id);
  static bool IsFreeBecauseFoodEmpty(int area, int worker_id);

  // Rest.

  // When a need has run out, stores the state that leads to its rest and answers true.
  static bool IsStatusEmpty(int worker_id);
  // Whether motivation or a need has run out.
  static bool IsWorkeStatusEmpty(int worker_id);
  static void UpdataParameterVilla(int worker_id);

  // Kitchens: one for each plate, -1 for none.

  static int GetUseKitchenID(int area, int worker_id);
  static int GetFreeKitchenID(int area);
  static bool IsUsedKitchen(int area, int kitchen);
  // The kitchen that the dog holds, or else the lowest free one, which it holds from now on.
  static int TakeKitchen(int area, int worker_id);
  static Purpose GetPurposeFromKitchenId(int kitchen);
  static Purpose GetPurposePlateFromWorkerID(int area, int worker_id);
  static void RemoveKitchenParttimer(int area, int worker_id);
  static void RemoveKitchenAllWorker(int area);
  // Frees the kitchens of dogs that have left their area's staff.
  static void ComparisonVisitAndKitchen();
  // One action of a cook.
  static void CharaStateCooking(int area, int worker_id);
  // Draws whether the cook gives in and eats a crepe.
  static bool IsEatOK(int area, int worker_id);

  // Flyers and harvest.

  static bool IsContinuedFlyers(int area, int worker_id);
  // Queues a new customer and answers its slot, or -1 when the queue is full.
  static int ReservedCustomer(int area, int worker_id);
  static void DeleteReservedCustomer(int area, int slot);
  // Whether the dog's basket has room.
  static bool CheckHarvestList(int worker_id);
  static void HarvestPassRefrigerator(int area, int worker_id);
  // Shows the dog's basket anew in the bottom bar.
  static void ChangeBasket(int worker_id);

  // Sales.

  // The player drops a plate's crepe on a counter.
  static void GiftCrepeMain(int area, int plate, int counter);
  // A dog of the kitchen screen hands over the crepe it carried from `plate`.
  static void GiftCrepeConfirmCustomer(int area, int plate, int worker_id, int slot, FoodType topping);
  // A dog, or the player as worker -1, hands over the drink of dispenser `drink_id`.
  static void GiftDrink(int area, int worker_id, int slot, DrinkType type, int drink_id);
  static int GetDrinkIdFromType(DrinkType type);
  // Adds the money to the coins, or to the area's stock when it is off screen.
  static void SetCrepeSales(int area, int slot, int money);
  // Counts earnings towards their missions.
  static void SetTotalCoin(int coin);
  static void GetStockSales(int area);

 private:
  float update_count = 0;
  float stock_count = 0;
};

}  // namespace kobalune

#pragma once

#include "engine/engine.h"
#include "game/characters/clothes_set.h"
#include "game/scene/dir.h"
#include "game/staff/item_type.h"

namespace kobalune {

class Character;
class Furniture;
class Manager;

// The scene's two cat couriers: one brings lunch, the other what was bought. Each rides in, parks its bike, walks up,
// hands over and leaves the same way, and there is at most one of each at a time.
class Services : public Component {
 public:
  static constexpr ClothesSet CateringClothes{3, 6, -1};
  static constexpr ClothesSet DeliveryClothes{5, 8, -1};

  static inline Ref<Services> instance;

  static Ref<Services> Init(Ref<Manager> m);
  void Update() override;
  // Sends a courier to its bike and away; on foot when the bike is gone.
  static void SendHome(Ref<Character> courier);
  static Ref<Character> RiderOf(Ref<Manager> scene, ItemType bike);

  // Lunch. The caller gives and takes the dog's telephone.

  static bool CanRequestCatering(Ref<Character> dog);
  static bool RequestCatering(Ref<Character> dog);
  // Lunch can be called off until the courier has arrived.
  static bool CanCancelCatering(Ref<Character> dog);
  static bool CancelCatering(Ref<Character> dog);
  static void ForceCancelCatering();
  // Calls the dog that ordered to the waiting courier.
  static bool CateringArrival();
  // Hands the lunch over and sends the courier home.
  static bool CateringReceipt();
  static void FinishedCatering();
  static void ClearCateringCustomer();
  static Ref<Character> CateringCustomer();
  static Ref<Character> CateringDriver();
  static bool IsMainCatering();
  static void SetCateringBike(Vec2 pos, Dir dir, int territory_id);
  static void RemoveCateringBike();
  static Ref<Furniture> GetCateringBikeFurniture();

  // Deliveries, which come into a screen.

  static bool RequestDelievery(Ref<Character> character, Ref<Manager> field);
  static void DeliveryReceipt();
  static void FinishedDelivery();
  static Ref<Character> DeliveryDriver();
  static void SetDeliveryBike(Vec2 pos, Dir dir, int territory_id);
  static void RemoveDeliveryBike();
  static Ref<Furniture> GetDeliveryBikeFurniture();
  // Draws the courier and its props only inside the screen's frame.
  static void DeliveryFieldMask();

 private:
  Ref<Manager> m;
  Ref<Character> catering_customer;
  Ref<Character> catering_driver;
  Ref<Character> delivery_driver;
  Ref<Furniture> catering_bike;
  Ref<Furniture> delivery_bike;
};

}  // namespace kobalune

/*
 * Keeps at most one lunch courier and one delivery courier in the fields of the single `instance`,
 * along with the bike each has parked. A request creates a cat that already holds its bike and
 * basket, a receipt takes its items and sends it home, and the finishing call removes it from its
 * manager. The courier's field stays set all that time and blocks further requests, so the next
 * order has to wait for the finishing call. `Update` restarts a courier that has stalled. `Init`
 * must run first: only the getters for the customer and the two couriers allow for a null
 * `instance`.
 */
#include "game/staff/services.h"

#include "game/characters/character.h"
#include "game/data/data.h"
#include "game/data/utils.h"
#include "game/furniture/furniture.h"
#include "game/scene/manager.h"
#include "game/scene/route.h"
#include "game/scene/territory.h"
#include "game/staff/item.h"
#include "game/ui/ui.h"

namespace kobalune {

KOBALUNE_COMPONENT(Services);

namespace {

// The ids of the two vehicles.
constexpr int kLunchBike = 0;
constexpr int kDeliveryBike = 1;
// The lunch bike is parked this far up from a rider who faces up or down, and down from one who faces sideways.
constexpr float kParkBehind = 0.2F;
constexpr float kParkInFront = 0.1F;

// A cat on a bike at the end of the road that is nearest to its customer.
Ref<Character> MakeCourier(Ref<Manager> scene, Vec2 customer_pos, const ClothesSet& outfit, ItemType bike,
                           ItemType basket) {
  const Ref<Character> cat = Character::Create(scene, CharacterType::Cat, 0, outfit);
  const Ref<Territory> road = scene->GetTerritory(TerritoryType::Delivery);
  cat->SetTerritory(road);
  // While it is ridden the bike is an item of the cat, which is what `RiderOf` looks for. Once
  // parked it is a separate piece of furniture.
  cat->AddItem(bike);
  cat->AddItem(basket);
  cat->SetPosition(road->GetRoute(Purpose::CateringDeliveryStart, -1, customer_pos)->GetPos());
  return cat;
}

// Empties the caller's field before the clean-up starts, so code that runs during the release
// already sees no courier. A second call does nothing.
void RemoveCourier(Ref<Character>& courier) {
  const Ref<Character> cat = std::exchange(courier, nullptr);
  if (!cat) return;
  cat->ReleaseItem();
  cat->ReleaseNode();
  cat->m->RemoveCharacter(cat);
}

void RemoveBike(Ref<Furniture>& parked) {
  if (const Ref<Furniture> bike = std::exchange(parked, nullptr)) bike->Destroy();
}

// A courier must get away in the end, or nothing could ever be ordered again.
void KeepGoing(Ref<Character> cat, Purpose bike_on, ItemType bike, bool is_parked) {
  if (!cat || cat->state == CharacterState::Carry) return;
  // The courier is heading for a bike that is neither parked nor held by any figure in its scene.
  // It could never mount it, so it leaves on foot instead.
  if (cat->GetPurpose() == bike_on && !is_parked && !Services::RiderOf(cat->m, bike)) {
    cat->SetPurpose(Purpose::CateringDeliveryStart);
  } else if (cat->GetPurpose() == Purpose::None && cat->state == CharacterState::Stay) {
    // Standing still without a purpose means that the last step ended with nothing to follow it.
    Services::SendHome(cat);
  }
}

}  // namespace

// Replaces `instance`, so the static methods work on the couriers and bikes of the latest call.
Ref<Services> Services::Init(Ref<Manager> m) {
  instance = Utils::Load<Services>("Prefab/Data/Services", m->Owner());
  instance->m = m;
  return instance;
}

void Services::Update() {
  KeepGoing(catering_driver, Purpose::CateringBikeOn, ItemType::CateringBike, static_cast<bool>(catering_bike));
  KeepGoing(delivery_driver, Purpose::DeliveryBikeOn, ItemType::DeliveryBike, static_cast<bool>(delivery_bike));
}

// Searches every territory, since a rider may be in any of them, and skips empty entries in their
// lists.
Ref<Character> Services::RiderOf(Ref<Manager> scene, ItemType bike) {
  for (const Ref<Territory>& territory : scene->territories) {
    for (const Ref<Character>& figure : territory->characters) {
      if (figure && figure->HasItem(bike)) return figure;
    }
  }
  return nullptr;
}

void Services::SendHome(Ref<Character> courier) {
  // Any courier other than the current delivery driver is taken for the lunch courier. The
  // driver's field must therefore still be set when a delivery courier is sent home.
  const Purpose bike_on = courier == DeliveryDriver() ? Purpose::DeliveryBikeOn : Purpose::CateringBikeOn;
  const bool is_riding = courier->HasVehicleItem() != ItemType::None;
  // A riding courier goes straight to the road's end. One on foot tries its parked bike first, and
  // falls back to walking off when that purpose is refused.
  if (is_riding || !courier->SetPurpose(bike_on, -1, true)) courier->SetPurpose(Purpose::CateringDeliveryStart);
}

// Both fields count: after the receipt the customer is cleared while the courier is still on its
// way out, and that courier alone must hold back a new order.
bool Services::CanRequestCatering(Ref<Character> /*dog*/) { return !CateringCustomer() && !CateringDriver(); }

bool Services::RequestCatering(Ref<Character> dog) {
  if (!CanRequestCatering(dog)) return false;
  instance->catering_customer = dog;
  instance->catering_driver =
      MakeCourier(instance->m, dog->Position(), CateringClothes, ItemType::CateringBike, ItemType::CateringBasket);
  instance->catering_driver->SetPurpose(Purpose::CateringBikeOff);
  return true;
}

bool Services::CanCancelCatering(Ref<Character> dog) {
  const Ref<Character> courier = CateringDriver();
  // While a customer is on record, only that dog may call the lunch off.
  if (!courier || (CateringCustomer() && CateringCustomer() != dog)) return false;
  return courier->GetPurpose() == Purpose::CateringBikeOff || courier->GetPurpose() == Purpose::CateringArrive;
}

bool Services::CancelCatering(Ref<Character> dog) {
  if (!CanCancelCatering(dog)) return false;
  // The courier's field stays set here, so ordering remains closed until `FinishedCatering`
  // removes the cat.
  SendHome(CateringDriver());
  ClearCateringCustomer();
  return true;
}

// Takes the courier out at once instead of letting it leave. `FinishedCatering` doesn't touch the
// parked bike, so that goes separately.
void Services::ForceCancelCatering() {
  FinishedCatering();
  RemoveCateringBike();
}

bool Services::CateringArrival() {
  const Ref<Character> dog = CateringCustomer();
  if (!dog) {
    Log::Warning("Catering. non customer");
    return false;
  }
  // Only the main dog is turned away for being busy; the false result tells the caller that nobody
  // is coming yet.
  if (dog->IsMainDog() && (dog->state == CharacterState::Shower || dog->state == CharacterState::Sleep)) {
    Log::Warning("MainCharacter. busy");
    return false;
  }
  dog->ReleaseItem(ItemType::Telephone);
  // `ClearCateringCustomer` looks for this state when it puts a staff dog back to hungry.
  if (!dog->IsMainDog()) Data::instance->SetState(dog->id, StaffState::WAIT_CATERING);
  return dog->SetPurpose(Purpose::Catering);
}

bool Services::CateringReceipt() {
  const Ref<Character> courier = CateringDriver();
  if (!courier) {
    Log::Warning("Catering. non driver");
    return false;
  }
  courier->SetGoodbyeSpeech();
  courier->ReleaseItem();
  SendHome(courier);
  // Reads the customer's field, so it has to come before that field is cleared.
  if (IsMainCatering()) UI::CancelLunch();
  // Cleared directly, because `ClearCateringCustomer` would make a dog that still has the waiting
  // state hungry again.
  instance->catering_customer = nullptr;
  return true;
}

void Services::FinishedCatering() {
  RemoveCourier(instance->catering_driver);
  // Does nothing after a normal receipt. If the courier goes before handing over, this frees the
  // dog from its wait.
  ClearCateringCustomer();
}

// A dog whose lunch will not come stops waiting for it.
void Services::ClearCateringCustomer() {
  const Ref<Character> dog = std::exchange(instance->catering_customer, nullptr);
  if (!dog) return;
  dog->ReleaseItem(ItemType::Telephone);
  if (dog->IsMainDog()) return UI::CancelLunch();
  // A staff dog that has moved on to another state keeps it.
  if (dog->Record().state == StaffState::WAIT_CATERING) Data::instance->SetState(dog->id, StaffState::HUNGRY);
}

Ref<Character> Services::CateringCustomer() { return instance ? instance->catering_customer : nullptr; }

Ref<Character> Services::CateringDriver() { return instance ? instance->catering_driver : nullptr; }

bool Services::IsMainCatering() { return CateringCustomer() && CateringCustomer()->IsMainDog(); }

void Services::SetCateringBike(Vec2 pos, Dir dir, int territory_id) {
  // A bike that is already parked stays where it is; later calls are ignored until it is removed.
  if (instance->catering_bike) return;
  // With `pos.y` at 1.0 the bike stands at 0.9 when `ConvertDir` gives `Left`, and at 1.2
  // otherwise.
  pos.y += Entity::ConvertDir(dir) == Dir::Left ? -kParkInFront : kParkBehind;
  instance->catering_bike = Furniture::Create(instance->m, FurnitureType::Vehicle, kLunchBike, dir, pos, territory_id);
}

void Services::RemoveCateringBike() { RemoveBike(instance->catering_bike); }

Ref<Furniture> Services::GetCateringBikeFurniture() { return instance->catering_bike; }

bool Services::RequestDelievery(Ref<Character> character, Ref<Manager> field) {
  if (DeliveryDriver()) return false;
  // This courier lives in the manager that the caller passes, whereas the lunch courier uses the
  // one given to `Init`.
  instance->delivery_driver =
      MakeCourier(field, character->Position(), DeliveryClothes, ItemType::DeliveryBike, ItemType::DeliveryBasket);
  instance->delivery_driver->SetPurpose(Purpose::DeliveryBikeOff);
  return true;
}

void Services::DeliveryReceipt() {
  const Ref<Character> courier = DeliveryDriver();
  if (!courier) return;
  courier->ReleaseItem();
  SendHome(courier);
}

// Leaves a parked bike standing; `RemoveDeliveryBike` takes it away.
void Services::FinishedDelivery() { RemoveCourier(instance->delivery_driver); }

Ref<Character> Services::DeliveryDriver() { return instance ? instance->delivery_driver : nullptr; }

void Services::SetDeliveryBike(Vec2 pos, Dir dir, int territory_id) {
  // The bike is created in the courier's own manager, so there must be a courier to ask.
  if (instance->delivery_bike || !DeliveryDriver()) return;
  instance->delivery_bike = Furniture::Create(DeliveryDriver()->m, FurnitureType::Vehicle, kDeliveryBike,
                                              Entity::ConvertDir(dir), pos, territory_id);
  instance->delivery_bike->FieldMask(MaterialType::None);
}

void Services::RemoveDeliveryBike() { RemoveBike(instance->delivery_bike); }

Ref<Furniture> Services::GetDeliveryBikeFurniture() { return instance->delivery_bike; }

void Services::DeliveryFieldMask() {
  const Ref<Character> courier = DeliveryDriver();
  if (!courier) return;
  courier->FieldMask();
  for (const Ref<Item>& item : courier->items) item->FieldMask();
}

}  // namespace kobalune

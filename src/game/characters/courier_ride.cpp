/*
 * Runs the two couriers' arrival, wait and ride home through one set of helpers, with a Bike
 * record holding the items and service calls in which they differ. Getting off turns the ridden
 * bike into parked furniture, and getting on turns it back into items on the rider. In between,
 * the courier waits in an arrive state, whose handler returns it to its spot when it has strayed
 * and sends it home when the wait is over.
 */
#include <fmt/format.h>

#include "game/characters/arrival_events.h"
#include "game/characters/character_steps.h"
#include "game/data/utils.h"
#include "game/furniture/field_storage.h"
#include "game/furniture/furniture.h"
#include "game/scene/manager.h"
#include "game/scene/region.h"
#include "game/scene/route_node.h"
#include "game/scene/sound.h"
#include "game/scene/territory.h"
#include "game/staff/services.h"

namespace kobalune {
namespace {

constexpr float kArrivalSlack = 0.2F;

// What tells the two couriers' bikes apart.
struct Bike {
  ItemType item;
  ItemType basket;
  void (*park)(Vec2, Dir, int);
  Ref<Furniture> (*parked)();
  void (*unpark)();
};
constexpr Bike kLunchBike{ItemType::CateringBike, ItemType::CateringBasket, Services::SetCateringBike,
                          Services::GetCateringBikeFurniture, Services::RemoveCateringBike};
constexpr Bike kDeliveryBike{ItemType::DeliveryBike, ItemType::DeliveryBasket, Services::SetDeliveryBike,
                             Services::GetDeliveryBikeFurniture, Services::RemoveDeliveryBike};

void GetOff(Character& rider, const Bike& bike) {
  // The bike is parked before the rider moves, so it keeps the rider's place. With the rider at
  // height 1.0 and a region 0.2 high, the bike stays at 1.0 and the rider steps down to 0.8.
  bike.park(rider.Position(), rider.dir, rider.territory->id);
  rider.ReleaseItem(bike.item);
  rider.ReleaseItem(bike.basket);
  rider.SetPosition(rider.Position() - Vec2(0, rider.region->Height()));
}

// The rider starts from where the bike stood.
void GetOn(Character& rider, const Bike& bike) {
  if (const Ref<Furniture> parked = bike.parked()) {
    // Read before unpark, while the furniture still stands there.
    const Vec2 stand = rider.m->PositionOf(parked->Owner());
    const bool has_room = rider.territory->IsAvailable(Ref<Character>(&rider), steps::RegionAt(rider, stand));
    // Without room at the stand the earlier safety_pos stays in force, but the territory is set
    // either way.
    if (has_room) rider.safety_pos = stand;
    rider.safety_territory = rider.territory;
    rider.ReleaseFurniture();
    rider.ReleaseNode();
    bike.unpark();
  }
  rider.AddItemWithMask(bike.item);
  rider.AddItemWithMask(bike.basket);
}

// A courier that has caught up with the bike, rather than bumped into its rider, takes it back all the same.
void RideHome(Character& courier, const Bike& bike) {
  // Setting the rider down first parks the bike where it was stopped, so GetOn can start the
  // courier from that place.
  if (const Ref<Character> rider = Services::RiderOf(courier.m, bike.item)) GetOff(*rider, bike);
  GetOn(courier, bike);
  courier.SetPurpose(Purpose::CateringDeliveryStart);
}

void Wait(Character& courier, CharacterState state, Pose pose, Dir dir) {
  courier.SetStateStay(pose, dir, -1);
  // Set after SetStateStay, so that the arrive state is the one that remains.
  courier.SetState(state);
  // OnDeliveryArrive keeps the courier at its spot for as long as this is set, and sends it home
  // once it is cleared.
  courier.trigger = true;
}

void StayAtSpot(Character& courier, Purpose spot) {
  // Within the slack nothing happens. Beyond it the courier is sent back to the node it already
  // holds.
  if (steps::IsOffNode(courier, kArrivalSlack)) courier._setPurpose(spot, -1, courier.node);
}

}  // namespace

void Character::CateringBikeOff() { GetOff(*this, kLunchBike); }

void Character::DeliveryBikeOff() { GetOff(*this, kDeliveryBike); }

void Character::SetDeliveryArrivalPos() {
  // The bike is parked wherever the courier stands, so the courier must be put at the bike's place
  // before the event runs and at the door only afterwards.
  SetPurposePos(Purpose::DeliveryBikeOff);
  events::EventDeliveryBikeOff(*this);
  SetPurposePos(Purpose::DeliveryArrive);
  SetPurpose(Purpose::DeliveryArrive, -1, true);
}

namespace steps {

bool RobbedVehicle(Character& courier, Character& rider) {
  const Purpose purpose = courier.GetPurpose();
  if (purpose != Purpose::CateringBikeOn && purpose != Purpose::DeliveryBikeOn) return false;
  const Bike& bike = purpose == Purpose::CateringBikeOn ? kLunchBike : kDeliveryBike;
  // The bike must be the one this courier is after: a lunch courier who bumps into the rider of
  // the delivery bike gets false and takes nothing.
  if (!rider.HasItem(bike.item)) return false;
  RideHome(courier, bike);
  return true;
}

void SetStateCateringArrive(Character& courier, Pose pose, Dir dir) {
  Sound::PlaySe(SeType::Chime);
  Wait(courier, CharacterState::CateringArrive, pose, dir);
  courier.SetGreetingSpeech(true);
  Services::CateringArrival();
}

void OnCateringArrive(Character& courier) {
  const Ref<Character> dog = Services::CateringCustomer();
  if (!dog) {
    Utils::Log("[OnCateringArrive] Non catering customers");
    return Services::SendHome(&courier);
  }
  // A dog whose purpose is Catering keeps the courier waiting. One without a purpose is called
  // again until its state is Catering. Any other purpose ends the visit: the customer is cleared
  // and the courier goes home.
  if (dog->GetPurpose() == Purpose::Catering) return StayAtSpot(courier, Purpose::CateringArrive);
  if (dog->GetPurpose() == Purpose::None) {
    if (dog->state != CharacterState::Catering) Services::CateringArrival();
    return;
  }
  Log::Warning(
      fmt::format("[OnCateringArrive] Other purposes set. {} {}", EnumName(dog->GetPurpose()), courier.Owner()->name));
  Services::ClearCateringCustomer();
  Services::SendHome(&courier);
}

void SetStateDeliveryArrive(Character& courier, Pose pose, Dir dir) {
  Wait(courier, CharacterState::DeliveryArrive, pose, dir);
  if (const Ref<FieldStorage> yard = courier.m.As<FieldStorage>()) yard->DeliveryArrived();
}

void OnDeliveryArrive(Character& courier) {
  courier.trigger ? StayAtSpot(courier, Purpose::DeliveryArrive) : Services::SendHome(&courier);
}

}  // namespace steps

namespace events {

void EventCateringBikeOff(Character& courier) {
  if (courier.HasItem(ItemType::CateringBike)) courier.CateringBikeOff();
  courier.AddItem(ItemType::Catering);
  courier.SetPurpose(Purpose::CateringArrive);
}

void EventDeliveryBikeOff(Character& courier) {
  if (courier.HasItem(ItemType::DeliveryBike)) courier.DeliveryBikeOff();
  courier.AddItemWithMask(ItemType::DeliveryBox);
  courier.SetPurpose(Purpose::DeliveryArrive);
}

void EventCateringBikeOn(Character& courier) { RideHome(courier, kLunchBike); }

void EventDeliveryBikeOn(Character& courier) { RideHome(courier, kDeliveryBike); }

void EventCateringFinished(Character& courier) {
  // Both couriers end with this event, so the figure itself tells which service is finished.
  Services::DeliveryDriver() == &courier ? Services::FinishedDelivery() : Services::FinishedCatering();
}

void EventBikeOn(Character& rider) {
  if (!rider.IsFurnitureEvent()) return;
  // Compared before GetOn, which releases the furniture.
  const bool is_lunch_bike = rider.furniture_spot->furniture == Services::GetCateringBikeFurniture();
  // Emptied before GetOn adds the bike and basket, so that the release cannot take those.
  rider.ReleaseItem();
  GetOn(rider, is_lunch_bike ? kLunchBike : kDeliveryBike);
}

}  // namespace events

}  // namespace kobalune

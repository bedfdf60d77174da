#pragma once

#include "game/data/food_type.h"

namespace kobalune {

class Character;

// What the purpose table runs as a figure sets out (`Prepare`) and as it arrives (`Event`).
namespace events {

// Staff dogs.
void PrepareSetKitchen(Character& dog);
void PrepareSetFlyers(Character& dog);
void PrepareSetHarvest(Character& dog);
void PrepareSetVilla(Character& dog);
void PrepareLunch(Character& dog);
void EventSetWagon(Character& dog);
void EventSetVilla(Character& dog);
void EventSetKitchen(Character& dog);
void EventSetPlate(Character& dog);
void EventSetTrash(Character& dog);
void EventSetFlyers(Character& dog);
void EventSetFlyerPoint(Character& dog);
void EventSetHarvest(Character& dog, FoodType food);
void EventSetExitHarvest(Character& dog);
void EventChase(Character& dog);
void EventSetBed(Character& dog);
void EventSetShower(Character& dog);
void EventStorage(Character& dog);
void EventTutorialFinished(Character& dog);
void EventSetPuzzleWagon(Character& dog);

// Customers and passers-by.
void PrepareSetOrder(Character& customer);
void PrepareCrepeEating(Character& customer);
void EventSetProcession(Character& customer);
void EventSetOrder(Character& customer);
void EventSetCustomerEnter(Character& customer);
void EventFlyerGate(Character& customer);
void EventSetPuzzleCustomerEnter(Character& customer);
void EventSetPuzzleCustomerWait(Character& customer);

// Couriers, and whoever else gets on their bikes.
void EventCateringBikeOff(Character& courier);
void EventCateringBikeOn(Character& courier);
void EventDeliveryBikeOff(Character& courier);
void EventDeliveryBikeOn(Character& courier);
void EventCateringFinished(Character& courier);
void EventBikeOn(Character& rider);

}  // namespace events

}  // namespace kobalune

#pragma once

namespace kobalune {

// The props that a figure holds, rides or is surrounded by.
enum class ItemType {
  None = -1,
  Catering,
  DeliveryBike,
  CateringBike,
  DeliveryBasket,
  CateringBasket,
  Splashes,
  Flyers,
  CookingBeater,
  Telephone,
  Basket,
  DeliveryBox,
  SwimmingWater,
  Dust,
  Crepe,
  Pressure,
  Wine,
  Sleepy,
  BurntCrepe,
  ShallowWater,
  Cart,
  Shovel,
  Drink,
  Onsen,
  Max
};

}  // namespace kobalune

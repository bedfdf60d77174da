#pragma once

namespace kobalune {

// The kinds of territory that a scene or a screen is divided into.
enum class TerritoryType {
  None = -1,
  Normal,
  Wagon,
  Delivery,
  LightLower,
  Carry,
  WagonUpper,
  LightUpper,
  WagonWindow,
  Outside,
  Flyer,
  FieldOutside,
  WagonCooking,
  Shadow,
  Customer,
  Background,
  AnonymousEnter,
  AnonymousExit,
  Anonymous,
  UI,
  Frame,
  MakeoverBottom,
  MakeoverCarry,
  MakeoverTop,
  MakeoverSpot,
  VillaOutside,
  VillaHouse,
  VillaHouseFront,
  VillaPool,
  Plate_1,
  Plate_2,
  Plate_3,
  MakeoverWait,
  Beach,
  Shop,
  ShopSpa,
  OrderSpa,
  Terrace,
  Spa,
  DenyCrepeEating,
  Trail,
  SkyTerrace,
  Max
};

}  // namespace kobalune

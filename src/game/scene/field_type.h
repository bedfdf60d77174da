#pragma once

namespace kobalune {

// The framed screens that open over a scene.
enum class FieldType {
  None = -1,
  Cooking,
  Flyers,
  HarvestStrawberry,
  HarvestBanana,
  HarvestGrape,
  HarvestFish,
  HarvestMushroom,
  Map,
  Jobs,
  Shop,
  Furniture,
  Clothes,
  Setting,
  Makeover,
  DressUp,
  DressUpDog,
  JobsPlus,
  ShopOpening,
  Tutorial,
  MainChange,
  Max
};

}  // namespace kobalune

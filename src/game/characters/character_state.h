#pragma once

namespace kobalune {

// What a figure is doing; it picks the handler that runs each frame.
enum class CharacterState {
  None = -1,
  Stay,
  Move,
  Catering,
  Lunch,
  Sleep,
  Carry,
  CateringArrive,
  Shower,
  Cooking,
  CrepeBuy,
  DeliveryArrive,
  CrepeEating,
  Max
};

}  // namespace kobalune

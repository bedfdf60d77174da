#pragma once

namespace kobalune {

// Where a customer is between the queue and going home. The last digit names the counter.
enum class CustomerState {
  NONE,
  WALKING,
  GO_PROCESSION,
  WAIT_PROCESSION,
  GO_PURCHASE_1,
  GO_PURCHASE_2,
  GO_PURCHASE_3,
  WAIT_PURCHASE_1,
  WAIT_PURCHASE_2,
  WAIT_PURCHASE_3,
  EATING,
  GO_HOME,
  MAX
};

// The crepe on a plate.
enum class CrepeState { NONE = -1, BAKING = 1, BAKED, BURNT, COMPLETE, MAX };

// The cup under a drink machine.
enum class DrinkState { NONE = -1, POURING, COMPLETE, MAX };

}  // namespace kobalune

/*
 * Starts a drink's timer in Pouring and marks the drink complete once Monitoring finds the time
 * run out; no timed step follows that.
 */
#include "game/kitchen/drink_manager.h"

#include "game/kitchen/kitchen_clock.h"

namespace kobalune {

void DrinkManager::Monitoring(StoreData& wagon) {
  for (DrinkData& drink : wagon.drink) {
    if (drink.state == DrinkState::POURING && HasRunOut(drink, drink.restart_count))
      drink.SetState(DrinkState::COMPLETE);
  }
}

void DrinkManager::Pouring(DrinkData& drink, int seconds) {
  drink.SetTimer(seconds);
  drink.SetState(DrinkState::POURING);
}

}  // namespace kobalune

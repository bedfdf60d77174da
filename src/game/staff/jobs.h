#pragma once

#include "game/staff/staff_state.h"

// How a dog comes by a job, and what the job costs it.
namespace kobalune::jobs {

// The turns that a state lasts off screen.
inline constexpr int kTurnsToKitchen = 5;
inline constexpr int kTurnsToStreet = 10;
inline constexpr int kTurnsToField = 10;

// Puts a free dog to the work that its wagon needs most.
void Choose(int area, int worker_id);
bool CanCook(int area, int worker_id);
void GoFarming(int area, int worker_id);
// Draws the next food to fetch and stores the state that heads for it, or `NONE`.
void DecideFarm(int area, int worker_id);
// Stores a state that lasts so many turns.
void Begin(int worker_id, StaffState state, int turns);
// Runs one turn of the dog's state; false when that state has nothing to count.
bool RunTurn(int area, int worker_id);
// Wears down the need that the dog's present work costs.
void Wear(int area, int worker_id);

}  // namespace kobalune::jobs

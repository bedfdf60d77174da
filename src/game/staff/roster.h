#pragma once

#include <span>

#include "game/data/data.h"

namespace kobalune {

class Character;
class FieldCooking;

// What the scheduler's files ask about the staff, their wagon and their figures.
namespace roster {

inline constexpr Vec2 kFridgeBalloonPos{0.02F, 0.25F};

inline WorkerData& Dog(int worker_id) { return Data::instance->worker[worker_id]; }
inline StoreData& Wagon(int area) { return Data::instance->store_data[area]; }
inline bool Selected(int worker_id, SkillType job) { return Dog(worker_id).working[job] == Working::SELECTED; }

// The member for `food` of a run of states or purposes that starts with the strawberry's.
template <class E>
constexpr E ForFood(E strawberry, FoodType food) {
  return static_cast<E>(ToInt(strawberry) + ToInt(food));
}

// How many dogs of the area's staff pass a test of their id.
template <class Test>
int CountStaff(int area, Test test) {
  const List<int>& staff = Wagon(area).visit_parttimer;
  return static_cast<int>(std::count_if(staff.begin(), staff.end(), test));
}

// Adds a frame to the timer, and tells whether that took it past `seconds` and back to 0.
bool IsDue(float& timer, float seconds);
// A play scene is running; it is neither loading nor showing the wagon's arrival.
bool IsClockRunning();
bool IsSceneSettled();
// Whether the wagon is open and not being refurnished.
bool IsWorking(int area);
// Whether the player is at this wagon, outside the replay of time away.
bool IsShown(int area);

// The dog's figure, in the open screen if it has one there.
Ref<Character> Figure(int worker_id);
// The kitchen screen if it is open and shows this area, or has this dog.
Ref<FieldCooking> KitchenIn(int area);
Ref<FieldCooking> KitchenOf(int worker_id);
void ShowEmptyFridge(Character& dog);

bool IsOnly(int worker_id, SkillType job);
bool CarriesFood(int worker_id);
// Whether any dog of the area is in the kitchen, or is out for food or bringing some home.
bool IsKitchenParttimer(int area);
bool IsFarmParttimer(int area);
// A topping that the player is dragging does not count.
int UsableCount(const FridgeData::Dishes& dish);
int CountFoodStock(int area);
bool FridgeHasRoom(int area);

// Reports the first mission of the category whose threshold `total` has newly reached.
void ReportMilestone(MissionCategory category, std::span<const int> thresholds, int total);

}  // namespace roster

}  // namespace kobalune

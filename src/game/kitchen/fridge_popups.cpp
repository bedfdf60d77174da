/*
 * Plays the staff's visits over the fridge strip. UpdateStock and UpdateFlow queue a visit, each
 * kind in its own list, and one ShowVisits routine per list puts up the dog's portrait and
 * launches the foods. FlyWorkerFood carries a food across and changes the shown count when it
 * arrives; the stored count is not touched here.
 */
#include "game/kitchen/fridge.h"

#include "game/data/utils.h"
#include "game/kitchen/food.h"
#include "game/scene/sound.h"
#include "game/ui/character_area.h"

namespace kobalune {
namespace {

// Where the portrait of a dog that brings food stands, and that of one that takes it.
constexpr Array<Vec2, 2> kPortraitPos = {{{1.1F, 0.28F}, {0.38F, 0.28F}}};
constexpr Vec2 kPortraitScale{0.7F, 0.7F};
constexpr float kSecondsBetweenFoods = 0.1F;
// Taken once per frame, so a flight over a distance of 1 lasts about 50 frames.
constexpr float kFlightStep = 0.02F;
constexpr float kPortraitLingerSeconds = 1;

}  // namespace

void Fridge::UpdateStock(int worker_id, const List<int>& dishes_index, const List<FoodType>& foods) {
  // With no fridge on the screen the visit is dropped, not kept for later.
  if (instance) instance->QueuePopUp(PopUp::eType::Stock, {worker_id, dishes_index, foods});
}

void Fridge::UpdateFlow(int worker_id, const List<int>& dishes_index, const List<FoodType>& foods) {
  if (instance) instance->QueuePopUp(PopUp::eType::Flow, {worker_id, dishes_index, foods});
}

void Fridge::QueuePopUp(PopUp::eType type, PopUp::Info visit) {
  popup_list[type].info.push_back(std::move(visit));
  // A running routine finds the new visit itself, as it loops until the list is empty.
  if (!popup_list[type].showing.IsRunning()) popup_list[type].showing = StartRoutine(ShowVisits(type));
}

Routine Fridge::ShowVisits(PopUp::eType type) {
  PopUp& popup = popup_list[type];
  while (!popup.info.empty()) {
    // Copied, because the entry leaves the list while the routine still has waits ahead.
    const PopUp::Info visit = popup.info.front();
    popup.info.RemoveAt(0);
    // The portrait's own clip sets its scale, so a holder makes it smaller.
    const Ref<Object> portrait = Object::Create("visitor", Owner());
    portrait->position = kPortraitPos[type];
    portrait->scale = kPortraitScale;
    CharacterArea::CreateDog(CharacterArea::Type::Popup, m, portrait, visit.worker_id, PortraitType::Status);
    // Stays unset for a visit without foods, which then goes straight to the linger.
    RoutineHandle last_flight;
    for (int i = 0; i < visit.foods.Count(); ++i) {
      co_await WaitSeconds{kSecondsBetweenFoods};
      last_flight = StartRoutine(FlyWorkerFood(visit.dish_index[i], visit.foods[i], type));
    }
    while (last_flight.IsRunning()) co_await NextFrame{};
    co_await WaitSeconds{kPortraitLingerSeconds};
    portrait->Destroy();
  }
}

Routine Fridge::FlyWorkerFood(int index, FoodType food, PopUp::eType type) {
  const bool incoming = type == PopUp::eType::Stock;
  const Vec2 dish_pos = dishes[index].root->position;
  const Ref<Object> flying = CreateLooseFood(Owner(), food, 0.8F)->Owner();
  flying->position = incoming ? kPortraitPos[type] : dish_pos;
  Sound::PlaySe(SeType::Swing);
  if (!incoming) Bounce(index, "Up");

  const Vec2 target = Utils::Ceil3rd(incoming ? dish_pos : kPortraitPos[type]);
  while (!Utils::MoveTowards(flying, target, kFlightStep)) co_await NextFrame{};

  flying->Destroy();
  // A taken food leaves the count only when it reaches the portrait; a brought one adds to it on
  // landing.
  AddToCount(index, food, incoming ? 1 : -1);
  if (!incoming) co_return;
  Bounce(index, "Down");
  Sound::PlaySe(SeType::Storage);
}

}  // namespace kobalune

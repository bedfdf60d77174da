/*
 * Opens a panel of four shortcut buttons and keeps the current one in `instance`. Show reads the
 * mission state to decide which buttons respond, and Bind ties them to the free functions above,
 * which change the game data. While the panel is up, the touch manager is in its occupied mode.
 * OnDelete switches it back to the main mode, so the panel has to be closed through OnDelete and
 * not just destroyed.
 */
#include "game/ui/debug_panel.h"

#include "game/data/data.h"
#include "game/data/utils.h"
#include "game/scene/manager.h"
#include "game/scene/sound.h"
#include "game/scene/touch_event.h"
#include "game/scene/touch_manager.h"
#include "game/ui/tutorial.h"
#include "game/ui/ui.h"

namespace kobalune {
namespace {

using enum MissionCategory;

constexpr Color kActive = Utils::Color(255, 255, 255, 0.5F);
constexpr Color kSpent = Utils::Color(140, 140, 140, 0.5F);
constexpr int kCoinsAdded = 10'000;
constexpr int kBonesAdded = 100;
// What the first two missions of earnings ask for, together.
constexpr int kCoinsForTheBar = 400;

constexpr MissionSet kTutorialMissions[] = {{AttractCustomers, 0}, {MakeCrepe, 0}, {MakeCrepe, 1}, {MakeCrepe, 2},
                                            {SalesCrepe, 0},       {Lifework, 0},  {Lifework, 1},  {Lifework, 2}};
constexpr MissionSet kBarMissions[] = {{Earnings, 0},  {Earnings, 1}, {Jobs, 0},
                                       {Furniture, 0}, {Clothes, 0},  {Customers, 0}};

void AddCoins(int coins) {
  Data::instance->AddCoins(coins);
  UI::AddCoinUI(coins);
}

void OnCoinAdd() {
  Sound::PlaySe(SeType::Coin);
  AddCoins(kCoinsAdded);
}

void OnBoneAdd() {
  Sound::PlaySe(SeType::Coin);
  Data::instance->IncreaseBone(kBonesAdded);
}

void OnBottomUIUnlock() {
  Sound::PlaySe(SeType::Plus);
  AddCoins(kCoinsForTheBar);
  for (const MissionSet mission : kBarMissions) Tutorial::SetMissionAchieved(mission.category_id, mission.item_id);
}

void OnTutorialEscape() {
  Sound::PlaySe(SeType::Plus);
  for (const MissionSet mission : kTutorialMissions)
    Data::instance->SetMissionAchievement(mission.category_id, mission.item_id);
}

}  // namespace

void DebugPanel::Show(Ref<Manager> m, Ref<Object> parent) {
  // Closes a panel that is still open, so that a second Show in a row doesn't leave two.
  OnDelete();
  instance = Utils::Load("Prefab/Field/FieldDebug", parent)->Add<DebugPanel>();
  instance->m = m;
  m->tm->SetMode(TouchManager::OccupiedMode);
  // The last entry of kTutorialMissions stands for the whole list.
  const bool taught = Tutorial::IsAchieved(Lifework, 2);
  const bool bar_open = std::all_of(std::begin(kBarMissions), std::end(kBarMissions),
                                    [](MissionSet mission) { return Tutorial::IsAchieved(mission); });
  instance->Bind("b_tutorial", !taught, true, OnTutorialEscape);
  // Both flags are read once, here: after a tap on b_tutorial, this button stays grey until the
  // panel is shown again.
  instance->Bind("b_bottom_ui", taught && !bar_open, true, OnBottomUIUnlock);
  instance->Bind("b_coin_add", true, false, OnCoinAdd);
  instance->Bind("b_bone_add", true, false, OnBoneAdd);
}

void DebugPanel::Bind(std::string_view button, bool available, bool once, void (*action)()) {
  const Ref<Object> area = Owner()->Child(button)->Child("area");
  area->GetRenderer()->color = available ? kActive : kSpent;
  if (!available) return;
  // The name is copied into a string, because the view that was passed in need not live until the
  // tap.
  area->Get<TouchEvent>()->ClickUp.Add({this, [this, name = std::string(button), area, once, action] {
                                          action();
                                          if (!once) return;
                                          area->Get<TouchEvent>()->ClickUp.Clear();
                                          // With `available` false, Bind only greys the button and
                                          // returns before it adds a handler.
                                          Bind(name, false, once, action);
                                        }});
}

void DebugPanel::OnDelete() {
  if (!instance) return;
  // Comes before the exchange, since the manager is reached through `instance`.
  instance->m->tm->SetMode(TouchManager::MainMode);
  DestroyOwner(std::exchange(instance, {}));
}

}  // namespace kobalune

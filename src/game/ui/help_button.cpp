/*
 * Puts a help button on a spot's object and moves it along after each update, until that object is
 * hidden or gone.
 */
#include "game/ui/help_button.h"

#include "game/data/prefab_data.h"
#include "game/scene/button_object.h"
#include "game/ui/help_manager.h"

namespace kobalune {

void HelpButton::Create(Ref<HelpSpots> owner, const HelpSpots::Spot& spot) {
  const Ref<HelpButton> help = Place<HelpButton>(PrefabData::GetUIHelpButton(), HelpManager::instance->Owner(), {});
  help->spots = owner;
  help->spot = spot;
  help->Owner()->layer = owner->touch_layer;
  const Ref<ButtonObject> button = help->Owner()->Get<ButtonObject>();
  button->id = ToInt(spot.id);
  button->Init();
  // The button was placed at the origin; this moves it to its spot without waiting for the next
  // frame.
  help->LateUpdate();
}

void HelpButton::LateUpdate() {
  if (!spot.on || !spot.on->IsActive()) return Remove();
  Owner()->SetWorldPosition(spot.on->ToWorld(spot.pos));
}

}  // namespace kobalune

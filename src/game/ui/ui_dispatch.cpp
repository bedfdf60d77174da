#include "game/scene/button_object.h"
#include "game/scene/sound.h"
#include "game/ui/button_handlers.h"
#include "game/ui/ui.h"

namespace kobalune {
namespace {

void PlayPressSound(ButtonType type) {
  switch (type) {
    case ButtonType::JobsFix:
    case ButtonType::ClothesSetOK:
    case ButtonType::SetFurniture:
    case ButtonType::MakeoverSet:
    case ButtonType::FixSales:
    case ButtonType::AcceptDelivery:
      return Sound::PlaySe(SeType::Confirm);
    case ButtonType::MakeoverReset:
    case ButtonType::CancelSales:
    case ButtonType::CloseMission:
      return Sound::PlaySe(SeType::Cancel);
    case ButtonType::ClothesFix:
    case ButtonType::MakeoverPutBack:
    case ButtonType::SelectWork:
      return;
    default:
      return Sound::PlaySe(SeType::Click);
  }
}

// An accepted press takes over from its group's current button; a refused one pops up again.
void Press(Ref<ButtonObject> button) {
  const ButtonType type = button->type;
  const ButtonGroup group = button->group;
  const Ref<ButtonObject> replaced = UI::CurrentButton(group);
  if (!ButtonHandlers::Press(button)) {
    if (button) button->Convex();
    return Sound::PlaySe(SeType::Beep);
  }
  PlayPressSound(type);
  if (replaced) {
    replaced->Convex();
    ButtonHandlers::Cancel(replaced, button);
  }
  UI::SetCurrentButton(group, button);
}

// Pressing the current button again lets it go, and presses the one that stands in for it.
void Release(Ref<ButtonObject> button) {
  const Ref<ButtonObject> fallback = button->default_button;
  if (fallback == button) return;
  UI::CancelButton(button);
  if (ButtonHandlers::Cancel(button, {})) Sound::PlaySe(SeType::Cancel);
  if (!fallback) return;
  fallback->Depression();
  fallback->PushedUp();
}

}  // namespace

void UI::PushedButton(Ref<ButtonObject> button) {
  // The help pages are shown between two scenes, when there is no controller.
  if (!instance && button->type != ButtonType::Help) return;
  if (CurrentButton(button->group) == button) return Release(button);
  Press(button);
}

void UI::CancelButton(Ref<ButtonObject> button) {
  if (!button || CurrentButton(button->group) != button) return;
  button->Convex();
  SetCurrentButton(button->group, {});
}

void UI::SetCurrentButton(ButtonGroup group, Ref<ButtonObject> button) {
  if (instance && group != ButtonGroup::None) instance->current_button[group] = button;
}

Ref<ButtonObject> UI::CurrentButton(ButtonGroup group) {
  return instance && group != ButtonGroup::None ? instance->current_button[group] : nullptr;
}

}  // namespace kobalune

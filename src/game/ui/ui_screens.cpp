/*
 * Opens and closes the field, of which the UI holds one at a time, and keeps touches, the main dog
 * and the bar's buttons in step with it. OpenField turns UI touches off and CloseField turns them
 * on again. The cancel calls release a button that is still current through PushedButton, and
 * otherwise close the screen themselves.
 */
#include "game/characters/character.h"
#include "game/scene/button_object.h"
#include "game/scene/field.h"
#include "game/ui/ui.h"
#include "game/ui/ui_bottom_contents.h"
#include "game/ui/ui_mission.h"

namespace kobalune {

Ref<Field> UI::GetField() { return instance ? instance->field : nullptr; }

bool UI::IsOpenField(FieldType type) {
  const Ref<Field> open = GetField();
  return open && open->type == type;
}

Ref<Field> UI::OpenField(FieldType type, float frame_speed) {
  SetUITouchEnabled(false);
  return instance->field = Field::Open(type, instance->m, frame_speed);
}

Ref<Field> UI::OpenField(FieldType type, Ref<Object> parent) {
  SetUITouchEnabled(false);
  return instance->field = Field::Open(type, instance->m, parent, 1);
}

void UI::OpenFieldHarvest(FieldType type) {
  // Has to come first: OpenField overwrites the held field without closing it, and turns off the
  // touches that CloseField turns on.
  CloseField(true);
  OpenField(type);
  ShowMainDog(false);
}

void UI::CloseField(bool immediate) {
  if (!instance) return;
  SetUITouchEnabled(true);
  if (instance->field) instance->field->Close(immediate);
  instance->field = {};
  // A note about a locked feature goes with the field; the other mission displays stay open.
  if (UIMission::MissionType() == UIMission::Type::Condition) UIMission::Close();
}

void UI::CancelControllerButton(ControllerType type) {
  const Ref<UIBottomContents> bar = GetUIBottomContents();
  if (!bar) return;
  const Ref<ButtonObject> button = bar->GetControllerButton(type);
  // Pushing the current button again releases it, and its cancel handler runs.
  if (button && CurrentButton(button->group) == button) return PushedButton(button);
  SetCurrentButton(ButtonGroup::UIBottom, {});
  CloseField(false);
  ShowMainDog(true);
}

void UI::CancelWorkButton(WorkType type) {
  const Ref<UIBottomContents> bar = GetUIBottomContents();
  const Ref<ButtonObject> button = bar ? bar->GetWorkButton(type) : nullptr;
  if (button && CurrentButton(button->group) == button) return PushedButton(button);
  // The bar that opened the screen has gone, and its button with it.
  CloseWorkScreen();
}

void UI::CloseWorkScreen() {
  ShowMainDog(true);
  RemoveFridge();
  CloseField(false);
}

void UI::CancelLunch() {
  // Only pops the button up and clears its group. Unlike PushedButton, this runs no cancel
  // handler.
  if (const auto bar = GetUIBottomContents()) CancelButton(bar->GetWorkButton(WorkType::Catering));
}

Ref<Character> UI::MainDog() { return instance && instance->m ? instance->m->main_dog : nullptr; }

void UI::ShowMainDog(bool shown) {
  if (const Ref<Character> dog = MainDog()) dog->SetVisibility(shown);
}

}  // namespace kobalune

/*
 * Supplies the helpers that screens share: button looks, pinned objects, the main dog's fitness
 * for work and the hiding of texts. TextData hides a text by moving it to the Ignore layer and
 * keeps its own layer to restore it.
 */
#include "game/scene/field.h"

#include "game/characters/character.h"
#include "game/data/data.h"
#include "game/data/utils.h"
#include "game/scene/button_object.h"
#include "game/scene/custom_text.h"
#include "game/scene/field_product.h"
#include "game/scene/territory.h"
#include "game/ui/ui.h"

namespace kobalune {

void Field::ButtonEnabled(Ref<ButtonObject> button) {
  button->DefaultButtonColor();
  button->DefaultMarkColor();
  button->DefaultBgColor();
  button->SetEnabled(true);
}

void Field::ButtonDisabled(Ref<ButtonObject> button, bool initialization) { ButtonDisabled(button, 0, initialization); }

void Field::ButtonDisabled(Ref<ButtonObject> button, float alpha, bool initialization) {
  if (initialization) button->Init();
  // During set-up the given alpha is overridden by 0, so the button starts out invisible.
  const Color faded = Color().WithAlpha(initialization ? 0 : alpha);
  button->SetButtonColor(faded);
  button->SetMarkColor(faded);
  button->SetBgColor(Color().WithAlpha(0));
  button->SetEnabled(false);
}

FixUI::FixPos Field::SetFixUI(float x, Ref<Object> object) {
  const FixUI::FixPos pin{.posx = x, .obj = object, .target = UI::GetUICamera(), .default_z = object->WorldZ()};
  FixUI::AddFixPos(pin);
  return pin;
}

bool Field::IsImpossibleWork() {
  if (!main_dog) return true;
  for (const WorkerStatus need : EnumValues<WorkerStatus>()) {
    // The first need that has run down to 0 decides which speech the dog gives; later ones are not
    // looked at. Without a dog the answer is true.
    if (main_dog->Record().status[need] > 0) continue;
    main_dog->SetRefuseToWorkSpeech(need);
    main_dog->SetFeeldissatisfied();
    return false;
  }
  return true;
}

void Field::TextData::Add(Ref<CustomText> text) {
  const Ref<Object> object = text->Owner();
  // The layer is noted before the text is hidden. Add a text only once: a second entry made while
  // it is hidden would record Ignore and keep it hidden.
  units.push_back({object, object->layer});
  if (!enabled) object->layer = Layer::Ignore;
}

void Field::TextData::Remove(Ref<CustomText> text) {
  // Entries whose object is gone are swept out too, even when text is null.
  units.RemoveIf([text](const Unit& unit) { return !unit.text || (text && unit.text == text->Owner()); });
}

void Field::TextData::SetEnabled(bool shown) {
  enabled = shown;
  for (const Unit& unit : units) {
    if (unit.text) unit.text->layer = shown ? unit.layer : Layer::Ignore;
  }
}

}  // namespace kobalune

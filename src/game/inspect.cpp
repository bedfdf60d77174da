/*
 * Looks up which screens, touch targets and cameras are live at the moment of the call. Nothing is
 * cached, so an answer can be out of date as soon as the game moves on. TouchedAt and TouchCameras
 * both start from LiveInputs and so agree on which inputs count.
 */
#include "game/inspect.h"

#include "game/data/utils.h"
#include "game/scene/button_object.h"
#include "game/scene/field.h"
#include "game/scene/touch_manager.h"

namespace kobalune::Inspect {
namespace {

List<Ref<TouchManager>> LiveInputs() {
  List<Ref<TouchManager>> inputs;
  for (const Ref<Object>& root : Object::Roots()) {
    for (const Ref<TouchManager>& input : root->Gather<TouchManager>()) {
      // An input without a camera is left out, so callers can use TargetCamera without testing it.
      if (input->IsAwake() && input->TargetCamera()) inputs.push_back(input);
    }
  }
  return inputs;
}

}  // namespace

std::optional<std::string> OpenScreen() {
  if (!Field::instance) return std::nullopt;
  return std::string(EnumName(Field::instance->type));
}

List<std::string> Screens() {
  List<std::string> screens;
  for (const Ref<Object>& root : Object::Roots()) {
    for (const Ref<Field>& screen : root->Gather<Field>()) {
      // Fields of type None are not listed, and neither are those that are not awake.
      if (screen->IsAwake() && screen->type != FieldType::None)
        Utils::CheckAdd(screens, std::string(EnumName(screen->type)));
    }
  }
  return screens;
}

List<Ref<Object>> TouchedAt(Vec2 screen_point) {
  List<Ref<Object>> touched;
  for (const Ref<TouchManager>& input : LiveInputs()) {
    const Ref<Object> hit = input->GetObject(screen_point);
    // An object that is hit but has no touch event is dropped, since a tap on it would do nothing.
    if (TouchManager::EventOf(hit)) Utils::CheckAdd(touched, hit);
  }
  return touched;
}

List<Ref<Camera>> TouchCameras() {
  List<Ref<Camera>> cameras;
  for (const Ref<TouchManager>& input : LiveInputs()) Utils::CheckAdd(cameras, input->TargetCamera());
  return cameras;
}

std::optional<std::string> ButtonTypeOf(Ref<Object> touchable) {
  // The caller must pass an actual object; one without a button gives nullopt.
  const Ref<ButtonObject> button = touchable->Get<ButtonObject>();
  if (!button) return std::nullopt;
  return std::string(EnumName(button->type));
}

}  // namespace kobalune::Inspect

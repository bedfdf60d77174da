#pragma once

#include <initializer_list>

#include "engine/engine.h"
#include "game/scene/button_type.h"

namespace kobalune {

class ButtonObject;

// What a kind of button does.
struct ButtonHandler {
  ButtonType type = ButtonType::None;
  // Answers whether the press is accepted. A button that acts once releases itself here.
  bool (*press)(Ref<ButtonObject> button) = nullptr;
  // Undoes the press when the button is released, or replaced by another of its group.
  void (*cancel)(Ref<ButtonObject> button, Ref<ButtonObject> replacement) = nullptr;
};

// The dispatcher's table. Each screen lists its buttons in a file of its own:
//   const ButtonHandlers kHandlers = {{ButtonType::ButtonMap, PushedButtonMap, CancelButtonMap}, ...};
class ButtonHandlers {
 public:
  ButtonHandlers(std::initializer_list<ButtonHandler> handlers);

  // Runs the handler alone, without the group rules and the sound. A kind that has none refuses.
  static bool Press(Ref<ButtonObject> button);
  // Answers whether the kind has a cancel handler.
  static bool Cancel(Ref<ButtonObject> button, Ref<ButtonObject> replacement);
};

}  // namespace kobalune

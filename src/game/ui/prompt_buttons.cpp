#include "game/scene/button_object.h"
#include "game/scene/field.h"
#include "game/ui/button_handlers.h"
#include "game/ui/ui.h"

// The buttons that several screens share. The open screen says what they do.

namespace kobalune {
namespace {

bool PushedPlus(Ref<ButtonObject> button) { return UI::GetField() && UI::GetField()->PushedPlus(button); }

template <void (Field::*kAnswer)()>
bool AnswerPrompt(Ref<ButtonObject> button) {
  button->Convex();
  if (const Ref<Field> screen = UI::GetField()) (*screen.*kAnswer)();
  return true;
}

const ButtonHandlers kHandlers = {
    {ButtonType::Plus, PushedPlus},
    {ButtonType::FixSales, AnswerPrompt<&Field::ConfirmPrompt>},
    {ButtonType::CancelSales, AnswerPrompt<&Field::CancelPrompt>},
};

}  // namespace
}  // namespace kobalune

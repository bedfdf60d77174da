/*
 * Finds a button's functions by its type in one table, which `ButtonHandlers` objects fill as they
 * are constructed.
 */
#include "game/ui/button_handlers.h"

#include "game/scene/button_object.h"

namespace kobalune {
namespace {

EnumArray<ButtonType, ButtonHandler>& Table() {
  // Built on first use, so handler lists in other files can register during start-up in whatever
  // order they are constructed.
  static EnumArray<ButtonType, ButtonHandler> table;
  return table;
}

}  // namespace

ButtonHandlers::ButtonHandlers(std::initializer_list<ButtonHandler> handlers) {
  // A type that is listed twice keeps the entry written last.
  for (const ButtonHandler& handler : handlers) Table()[handler.type] = handler;
}

bool ButtonHandlers::Press(Ref<ButtonObject> button) {
  const auto press = Table()[button->type].press;
  return press != nullptr && press(button);
}

bool ButtonHandlers::Cancel(Ref<ButtonObject> button, Ref<ButtonObject> replacement) {
  const auto cancel = Table()[button->type].cancel;
  if (cancel != nullptr) cancel(button, replacement);
  return cancel != nullptr;
}

}  // namespace kobalune

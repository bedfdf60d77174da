#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace kobalune {

// A call by name, from a clip's key frame or from the host. A component answers in its `OnMessage`:
//   message.Handle("SetOrder", this, &Character::SetOrder);
struct Message {
  std::string_view method;
  int value = 0;
  std::string text{};
  // Only asks whether anybody would answer.
  bool rehearsal = false;
  bool handled = false;

  // Calls `call` on `target` when this message is `name`. It may take nothing, the number or the text.
  template <class Target, class Method>
  void Handle(std::string_view name, Target* target, Method call) {
    if (name != method) return;
    handled = true;
    if (rehearsal) return;
    if constexpr (std::is_invocable_v<Method, Target*>) {
      (target->*call)();
    } else if constexpr (std::is_invocable_v<Method, Target*, int>) {
      (target->*call)(value);
    } else {
      (target->*call)(text);
    }
  }
};

}  // namespace kobalune

#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace kobalune {

// Something to call later that goes with its owner: `{this, &Foo::Bar}`, `{this, [this] { ... }}` or a plain function.
// Calling an empty one, or one whose owner is gone, does nothing.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}
  Callback(void (*plain)(Args...)) : function(plain) { Identify(plain); }

  template <class Owner, class Function>
  Callback(Owner* target, Function call) : owner(target->GetTicket()) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
      function = [target, call](Args... args) { (target->*call)(args...); };
      Identify(call);
    } else {
      function = std::move(call);
    }
  }
  template <class Owner, class Function>
  Callback(const Ref<Owner>& target, Function call) : Callback(&*target, std::move(call)) {}

  explicit operator bool() const { return function && (owner == Ticket() || owner.IsValid()); }

  void operator()(Args... args) const {
    if (!*this) return;
    const auto running = function;  // The call may replace this very callback.
    running(args...);
  }

  // The same owner and the same method; an owner's lambdas all count as one method.
  bool operator==(const Callback& other) const { return owner == other.owner && method == other.method; }

 private:
  template <class Function>
  void Identify(Function call) {
    static_assert(sizeof(call) <= sizeof(method));
    std::memcpy(method.data(), &call, sizeof(call));
  }

  Ticket owner;
  std::array<char, 2 * sizeof(void*)> method{};
  std::function<void(Args...)> function;
};

// A list of listeners, run in the order added. It allows duplicates. A change made while it runs holds from the next
// run.
template <class... Args>
class Event {
 public:
  void Add(Callback<Args...> listener) {
    std::erase_if(listeners, [](const auto& old) { return !old; });
    listeners.push_back(std::move(listener));
  }

  // Removes one occurrence.
  void Remove(const Callback<Args...>& listener) {
    for (auto at = listeners.begin(); at != listeners.end(); ++at) {
      if (*at == listener) return static_cast<void>(listeners.erase(at));
    }
  }

  void Clear() { listeners.clear(); }

  // How many listeners are still alive.
  int Count() const {
    int count = 0;
    for (const auto& listener : listeners) count += listener ? 1 : 0;
    return count;
  }

  void operator()(Args... args) const {
    const auto running = listeners;
    for (const auto& listener : running) listener(args...);
  }

 private:
  std::vector<Callback<Args...>> listeners;
};

}  // namespace kobalune

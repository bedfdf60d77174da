#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace kobalune {

// What a routine can `co_await`.
struct WaitSeconds {
  float seconds = 0;
};
struct NextFrame {};
struct EndOfFrame {};

// Work spread over frames. Write it as a named function with by-value parameters, never as a capturing lambda, and
// hand it to `Component::StartRoutine`.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    int64_t due_frame = 0;
    bool at_end_of_frame = false;
    std::exception_ptr fault;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { fault = std::current_exception(); }
    std::suspend_always await_transform(WaitSeconds wait);
    std::suspend_always await_transform(NextFrame wait);
    std::suspend_always await_transform(EndOfFrame wait);
  };

  Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (coroutine) coroutine.destroy();
  }

 private:
  friend class Routines;
  explicit Routine(std::coroutine_handle<promise_type> handle) : coroutine(handle) {}

  std::coroutine_handle<promise_type> coroutine;
};

// Names a started routine; empty by default. It stays set after the routine has ended.
struct RoutineHandle {
  int64_t id = 0;

  explicit operator bool() const { return id != 0; }
  bool IsRunning() const;
  // Harmless when empty or finished.
  void Stop() const;
};

}  // namespace kobalune

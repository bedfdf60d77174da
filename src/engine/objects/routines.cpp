/*
 * Starts coroutines for components and resumes them frame by frame. Each co_await stores in the
 * promise when to go on, and Resume compares that with the current frame and pass. Ending or
 * stopping only clears the entry's owner; Sweep later destroys the coroutine, so a place in the
 * list stays valid in between.
 */
#include "engine/objects/routines.h"

#include <cmath>

#include "engine/objects/object.h"
#include "engine/system/time.h"

namespace kobalune {
namespace {

struct Started {
  int64_t id = 0;
  // None once the routine has ended or was stopped.
  Ref<Component> owner;
  std::coroutine_handle<Routine::promise_type> coroutine;
};

std::vector<Started> started;
int64_t last_id = 0;

Started* FindStarted(int64_t id) {
  const auto found = std::find_if(started.begin(), started.end(), [id](const Started& one) { return one.id == id; });
  return found != started.end() ? &*found : nullptr;
}

// Takes a place rather than a reference, because the routine may start others.
void RunToNextWait(size_t place) {
  // A copy, since a routine started during the resume may move the list's storage.
  const Started routine = started[place];
  const Ref<Object> object = routine.owner->Owner();
  routine.coroutine.resume();
  if (!routine.coroutine.done()) return;
  started[place].owner = nullptr;
  if (const std::exception_ptr fault = routine.coroutine.promise().fault) {
    Guarded([&] { std::rethrow_exception(fault); }, [&] { return "a routine of " + (object ? object->Path() : "?"); });
  }
}

}  // namespace

std::suspend_always Routine::promise_type::await_transform(WaitSeconds wait) {
  // Keeps a wait such as 0.1 s, which a float holds slightly too long, at exactly 8 frames.
  constexpr double kTolerance = 1e-3;
  const double frames = std::ceil(double{wait.seconds} * Time::kFramesPerSecond - kTolerance);
  // A wait of 0 gives ceil(-0.001), which is 0, and is raised to 1, so no such wait ends in its
  // own frame.
  due_frame = Time::Frame() + std::max<int64_t>(1, static_cast<int64_t>(frames));
  at_end_of_frame = false;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame /*wait*/) {
  return await_transform(WaitSeconds{0});
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame /*wait*/) {
  due_frame = Time::Frame();
  at_end_of_frame = true;
  return {};
}

bool RoutineHandle::IsRunning() const {
  const Started* routine = FindStarted(id);
  return routine != nullptr && routine->owner;
}

void RoutineHandle::Stop() const {
  if (Started* routine = FindStarted(id)) routine->owner = nullptr;
}

RoutineHandle Routines::Start(Ref<Component> owner, Routine routine) {
  if (!owner) return {};
  const RoutineHandle handle{++last_id};
  // The list takes over the coroutine, leaving the routine empty so that its destructor does not
  // destroy it.
  started.push_back({handle.id, owner, std::exchange(routine.coroutine, {})});
  RunToNextWait(started.size() - 1);
  return handle;
}

void Routines::StopAllOf(Ref<Component> owner) {
  for (Started& routine : started) {
    if (routine.owner == owner) routine.owner = nullptr;
  }
}

void Routines::Resume(bool at_end_of_frame) {
  // Routines started during this pass lie past the count and have already run to their first wait.
  const size_t count = started.size();
  for (size_t place = 0; place < count; ++place) {
    const Started& routine = started[place];
    // While the object is inactive a wait can fall due unanswered; the routine goes on in the
    // first matching pass after that.
    if (!routine.owner || !routine.owner->Owner()->IsActive()) continue;
    const Routine::promise_type& wait = routine.coroutine.promise();
    if (wait.at_end_of_frame == at_end_of_frame && wait.due_frame <= Time::Frame()) RunToNextWait(place);
  }
}

void Routines::Sweep() {
  std::erase_if(started, [](const Started& routine) {
    if (!routine.owner) routine.coroutine.destroy();
    return !routine.owner;
  });
}

}  // namespace kobalune

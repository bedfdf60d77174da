/*
 * Follows one finger from frame to frame and sends each phase to a handler. `Press` stores the
 * event it lands on in `info`, and `Hold` and `Release` compare that with what `LookUp` finds
 * under the finger now, to choose between moving, dragging, clicking and cancelling. `EndTouch`
 * clears this shared state before each press and after each release, so one touch leaves nothing
 * to the next.
 */
#include "game/scene/touch_manager.h"

#include "game/scene/touch_event.h"

namespace kobalune {
namespace {

// A finger that has moved further than this drags; one that has moved less than this taps the screen.
constexpr float kSwipeDistance = 0.02F;
constexpr float kTapDistance = 0.01F;

// One row per `eMode`, in its order; IGNORE has no layers, so nothing can be hit in that mode
// alone.
constexpr EnumArray<TouchManager::eMode, LayerMask> kModeLayers = {{{
    {},
    {Layer::MainContents},
    {Layer::SubContents},
    {Layer::UI},
    {Layer::ScrollContents},
    {Layer::OccupiedContents},
}}};

}  // namespace

KOBALUNE_COMPONENT(TouchManager);

void TouchManager::Declare(Fields& fields) {
  fields("mode", mode);
  fields("target_camera", target_camera);
}

void TouchManager::Update() {
  if (!TargetCamera()) return;
  switch (Input::GetPointer().phase) {
    case Pointer::Phase::Began:
      return Press();
    case Pointer::Phase::Held:
      return Hold();
    case Pointer::Phase::Ended:
      return Release();
    case Pointer::Phase::Absent:
      return EndTouch();
  }
}

Ref<Object> TouchManager::GetObject(Vec2 screen_point) const {
  LayerMask layers;
  for (const eMode live : mode) layers |= kModeLayers[live];
  const Vec2 point = TargetCamera()->ScreenToWorld(screen_point);
  for (const Ref<BoxCollider>& hit : BoxCollider::AllAt(point, layers)) {
    const Ref<TouchEvent> event = EventOf(hit->Owner());
    // An object without an event is returned as well, so it blocks what lies beneath it.
    if (!event || event->Reaches(point)) return hit->Owner();
  }
  return nullptr;
}

Ref<TouchEvent> TouchManager::EventOf(Ref<Object> object) { return object ? object->Get<TouchEvent>() : nullptr; }

void TouchManager::ExecuteScreenTouchEvent() {
  screen_touch_action.RemoveIf([](const Ref<TouchEvent>& event) { return !event; });
  // The loop runs on a copy because a handler may add or remove events, and tests each again
  // because one may destroy the next.
  for (const Ref<TouchEvent>& event : screen_touch_action.Copy()) {
    if (event) event->ClickUp();
  }
}

bool TouchManager::IsExecuteScreenTouchEvent() {
  const auto alive = [](const Ref<TouchEvent>& event) { return static_cast<bool>(event); };
  if (std::count_if(screen_touch_action.begin(), screen_touch_action.end(), alive) < 2) return false;
  ExecuteScreenTouchEvent();
  return true;
}

// Who gets this frame's event. A dragged object keeps the touch wherever the finger goes, and if it is destroyed
// nothing inherits it.
Ref<TouchEvent> TouchManager::LookUp() {
  const Vec2 finger = Input::GetPointer().position;
  touch_pos.current = TargetCamera()->ScreenToWorld(finger);
  const bool dragging = state == eState::DRAG;
  obj = dragging ? nullptr : GetObject(finger);
  const Ref<TouchEvent> event = dragging ? info.evt : EventOf(obj);
  if (event) {
    obj = event->Owner();
    event->param.pos = touch_pos.current;
  }
  return event;
}

void TouchManager::Press() {
  EndTouch();
  const Ref<TouchEvent> event = LookUp();
  touch_pos.start = touch_pos.current;
  if (!event) return;
  state = eState::DOWN;
  event->ClickDown();
  // Filled in after `ClickDown`, whose handler may have destroyed the event; `use_drag` is then
  // false instead of being read through a null reference.
  info = {event, false, event && event->use_drag};
}

void TouchManager::Hold() {
  // Tested before `LookUp`, so the distance is that of the previous frame. A finger 0.03 away
  // starts the drag and gets its first `Drag` in this same call.
  if (state == eState::JUDGE && Distance(touch_pos.start, touch_pos.current) > kSwipeDistance) {
    state = eState::DRAG;
    if (info.evt) info.evt->DragStart();
  }
  if (const Ref<TouchEvent> event = LookUp()) {
    if (state == eState::DOWN) state = info.use_drag ? eState::JUDGE : eState::MOVE;
    if (state == eState::DRAG) event->Drag();
    if (state == eState::MOVE) event->ClickMove();
  }
  if (info.evt && info.evt->Owner() != obj) CancelOnce();
}

void TouchManager::Release() {
  const Ref<TouchEvent> event = LookUp();
  if (state == eState::DRAG) {
    if (event) event->DragEnd();
  } else if (event && event == info.evt) {
    event->ClickUp();
  } else if (info.evt) {
    CancelOnce();
  } else if (!obj && Distance(touch_pos.start, touch_pos.current) < kTapDistance) {
    // With nothing pressed and nothing under the finger, a slip of 0.005 still counts as a tap,
    // and one of 0.015 does nothing.
    ExecuteScreenTouchEvent();
  }
  EndTouch();
}

void TouchManager::CancelOnce() {
  if (!std::exchange(info.cancelled, true)) info.evt->ClickCancel();
}

void TouchManager::EndTouch() {
  touch_pos = {};
  info = {};
  state = eState::NEUTRAL;
}

}  // namespace kobalune

/*
 * Gives small widgets timed removal, a clip, a draw order shift and a tap action.
 */
#include "game/ui/widget.h"

#include "game/scene/touch_event.h"

namespace kobalune {

void Widget::RemoveAfter(float seconds) {
  // A negative time sets no timer, so the widget stays until removed otherwise.
  if (seconds >= 0) StartRoutine(Expire(seconds));
}

Routine Widget::Expire(float seconds) {
  co_await WaitSeconds{seconds};
  Timeout();
}

void Widget::Play(std::string_view clip) { Owner()->Get<ClipPlayer>()->Play(clip); }

void Widget::Raise(int orders) {
  for (const Ref<Renderer>& part : Owner()->Gather<Renderer>()) part->order += orders;
}

void Widget::OnTap(Callback<> action) { Owner()->Get<TouchEvent>()->ClickUp.Add(std::move(action)); }

}  // namespace kobalune

/*
 * Sizes and places the bar along its track, and shows or fades all its renderers together.
 */
#include "game/ui/scroll_bar.h"

#include "game/data/utils.h"

namespace kobalune {

KOBALUNE_COMPONENT(ScrollBar);

void ScrollBar::Declare(Fields& fields) {
  fields("max", max);
  fields("bar", bar);
}

void ScrollBar::SetBarSize(float share) { bar->size.y = max * share; }

void ScrollBar::SetBar(float per) {
  // With max 2 and a bar of 0.5, per 0 gives 1.5 and per 1 gives 0.
  bar->Owner()->position.y = (max - bar->size.y) * (1 - std::clamp(per, 0.0F, 1.0F));
}

void ScrollBar::Show() {
  // A fade still running would dim the bar again.
  fade.Stop();
  SetAlpha(1);
}

void ScrollBar::Hide() { fade = Utils::RunRoutine(this, Fade(), fade); }

Routine ScrollBar::Fade() {
  constexpr int kSteps = 5;
  co_await WaitSeconds{1};
  for (int step = kSteps; step >= 0; --step) {
    // The minimum keeps a bar that is already dimmer from lighting up again.
    SetAlpha(std::min(bar->color.a, static_cast<float>(step) / kSteps));
    co_await NextFrame{};
  }
}

void ScrollBar::SetAlpha(float alpha) {
  for (const Ref<Renderer>& part : Owner()->Gather<Renderer>()) part->color.a = alpha;
}

}  // namespace kobalune

/*
 * Shows a counter's total for 1.5 seconds or removes it early; the caller passes the returned
 * reference, null after a removal, into the next call.
 */
#include "game/ui/total.h"

#include "game/scene/custom_text.h"

namespace kobalune {

Ref<Total> Total::Toggle(Ref<Total> shown, Ref<Object> counter, Vec2 pos, int value) {
  constexpr float kSeconds = 1.5F;
  if (shown) {
    shown->Remove();
    return {};
  }
  const auto total = Place<Total>("Prefab/UI/total_data", counter, pos);
  total->Owner()->Get<CustomText>("text")->SetText(std::to_string(value));
  total->RemoveAfter(kSeconds);
  return total;
}

}  // namespace kobalune

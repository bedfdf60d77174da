/*
 * Places a selection frame and starts a routine that shrinks its sprite to the final size. The two
 * makers differ in the prefab, and only the first stores a selected object.
 */
#include "game/ui/select.h"

#include "game/data/prefab_data.h"

namespace kobalune {

Ref<Select> Select::Create(Ref<Object> parent, Vec2 pos, Vec2 min, Vec2 max, Ref<Object> selected) {
  const auto frame = Place<Select>(PrefabData::GetSelect(), parent, pos);
  frame->selected = selected;
  frame->StartRoutine(frame->Shrink(min, max));
  return frame;
}

Ref<Select> Select::CreateDogSelect(Ref<Object> parent, Vec2 pos, Vec2 min, Vec2 max) {
  const auto frame = Place<Select>("Prefab/Common/select_dog", parent, pos);
  frame->StartRoutine(frame->Shrink(min, max));
  return frame;
}

void Select::SetOrderInLayer(int order_in_layer) { Owner()->Get<SpriteRenderer>()->order = order_in_layer; }

Routine Select::Shrink(Vec2 min, Vec2 max) {
  constexpr int kSteps = 3;
  for (int step = 0; step <= kSteps; ++step) {
    // Step 0 shows max and step 3 min: from 4 to 1 the sizes are 4, 3, 2, 1 over four frames.
    Owner()->Get<SpriteRenderer>()->size = Lerp(max, min, static_cast<float>(step) / kSteps);
    co_await NextFrame{};
  }
}

}  // namespace kobalune

/*
 * Holds one content slot per delivery box and shows a single one at a time, fading the product in
 * through a routine on the touch object.
 */
#include "game/scene/field_box_detail.h"

#include <fmt/core.h>

#include "game/scene/touch_event.h"

namespace kobalune {

FieldBoxDetail::FieldBoxDetail(Ref<Object> root, int max)
    : touch(root->Get<TouchEvent>()), sr(root->Get<SpriteRenderer>("bg")) {
  // Children count from 1 but the list from 0, so delivery_id 0 means box_1.
  for (int number = 1; number <= max; ++number) boxes.push_back(root->Child(fmt::format("box_{}", number)));
}

void FieldBoxDetail::Add(Ref<Object> contents, int delivery_id, float ui_pos_y) {
  contents->SetParent(boxes[delivery_id]);
  contents->position = {0, ui_pos_y};
}

void FieldBoxDetail::Show(const FieldProduct& product, int box_id) {
  current_box = box_id;
  // Stops the earlier fade, or two routines would write different alphas to the same renderers.
  fade_routine.Stop();
  for (int box = 0; box < boxes.Count(); ++box) boxes[box]->SetActive(box == box_id);
  List<FieldProduct::Part> parts = product.parts;
  parts.push_back({sr, 1});
  fade_routine = touch->StartRoutine(FadeIn(this, std::move(parts)));
}

Routine FieldBoxDetail::FadeIn(Ref<FieldBoxDetail> panel, List<FieldProduct::Part> parts) {
  static constexpr Array<float, 5> kAlphas = {0, 0.25F, 0.5F, 0.75F, 1};
  for (const float alpha : kAlphas) {
    for (const FieldProduct::Part& part : parts) {
      // The cap keeps translucent parts translucent: a default of 0.6 goes through 0, 0.25, 0.5,
      // 0.6 and 0.6.
      if (part.renderer) part.renderer->color.a = std::min(alpha, part.default_alpha);
    }
    if (alpha < 1) co_await NextFrame{};
  }
  // The panel may have been released while the routine waited.
  if (panel) panel->completed_show();
}

}  // namespace kobalune

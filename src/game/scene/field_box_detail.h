#pragma once

#include "game/scene/field_product.h"

namespace kobalune {

class TouchEvent;

// The panel that shows what is in one delivery box.
class FieldBoxDetail : public Tracked {
 public:
  // Binds a panel with the children "box_1" to "box_<max>".
  FieldBoxDetail(Ref<Object> root, int max);

  void Add(Ref<Object> contents, int delivery_id, float ui_pos_y);
  // Shows only that box and fades the product in.
  void Show(const FieldProduct& product, int box_id);
  void AddCompletedShow(Callback<> call) { completed_show = std::move(call); }

  Ref<TouchEvent> touch;
  Ref<SpriteRenderer> sr;
  List<Ref<Object>> boxes;
  int current_box = 0;

 private:
  static Routine FadeIn(Ref<FieldBoxDetail> panel, List<FieldProduct::Part> parts);

  Callback<> completed_show;
  RoutineHandle fade_routine;
};

}  // namespace kobalune

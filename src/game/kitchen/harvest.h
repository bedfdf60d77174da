#pragma once

#include "game/data/food_type.h"
#include "game/scene/sort_object.h"

namespace kobalune {

class FieldHarvest;

// One spot of a field. It is ripe again five seconds after it was picked.
class Harvest : public SortObject {
 public:
  enum class eState { NONE, GROW, RIPE };

  void Init(Ref<FieldHarvest> host, FoodType food);
  void Update() override;
  int SetOrderInLayer(int order_in_layer) override;
  // Picks it. False when it is not ripe.
  bool DoReap();
  // Where a dog stands to pick it, in the world.
  Vec2 TargetPos() const;

  FoodType type = FoodType::NONE;
  eState state = eState::RIPE;

 private:
  void OnTouchUp();
  void Swim();

  Ref<FieldHarvest> field;
  Ref<SpriteRenderer> sr;
  float default_alpha = 1;
  float timeout = 0;        // time spent empty
  float fish_timer = 0;     // until a fish shows its next picture
  int64_t touched_at = -1;  // the last frame in which a finger lay on it while it was ripe
};

}  // namespace kobalune

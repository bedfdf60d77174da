/*
 * Moves a topping under the finger and decides where it ends up. Bind wires the touch events: a
 * drag start asks OnDragStart, moves go to OnDrag only when it agreed, and the end runs LetGo and
 * then OnDragEnd. A drop looks at the fridge first, then the trash, then the crepes. Update slides
 * the item home as long as is_back is set.
 */
#include "game/kitchen/food.h"

#include "game/data/data.h"
#include "game/data/material_data.h"
#include "game/data/sprite_common.h"
#include "game/kitchen/crepe.h"
#include "game/kitchen/drop_area.h"
#include "game/kitchen/fridge.h"
#include "game/scene/sound.h"
#include "game/scene/touch_event.h"
#include "game/ui/tutorial.h"
#include "game/ui/ui.h"

namespace kobalune {
namespace {

constexpr float kSlideStep = 0.5F;

}  // namespace

KOBALUNE_COMPONENT(Food);

void Food::Declare(Fields& fields) { fields("size", size); }

void Food::OnDestroy() {
  if (dragging) LetGo();
}

void Food::Init(FoodType food_type, int food_id, int order_in_layer) {
  type = food_type;
  id = food_id;
  sr = Owner()->Get<SpriteRenderer>();
  sr->sprite = SpriteCommon::GetFoodUI(type);
  sr->order = order_in_layer;
  Bind(Owner()->Get<TouchEvent>());
}

void Food::Bind(Ref<TouchEvent> area) {
  default_pos = Owner()->position;
  touch = area;
  if (!touch) return;
  touch->ClickUp.Add({this, &Food::OnTouch});
  touch->DragStart.Add({this, [this] { dragging = OnDragStart(); }});
  touch->Drag.Add({this, [this] {
                     if (dragging) OnDrag();
                   }});
  touch->DragEnd.Add({this, [this] {
                        // The flag falls before the drop is handled, since Fridge::AddToCount
                        // keeps the topping of an emptied dish as long as it is being dragged. It
                        // also stops OnDestroy from letting go a second time.
                        if (!std::exchange(dragging, false)) return;
                        LetGo();
                        OnDragEnd();
                      }});
}

void Food::SetTrash(Ref<DropArea> area) {
  trash_area = area;
  trash_open = true;
}

void Food::SetEnabled(bool touchable) { touch->SetEnabled(touchable); }

void Food::BackToDefaultPos(bool immediate) {
  is_back = !immediate;
  if (immediate) Owner()->position = default_pos;
}

void Food::BackTo() {
  if (!is_back) return;
  // Only an exact match with home ends the slide. From 1.2 away, steps of 0.5 leave 0.7, 0.2 and
  // then 0.
  Owner()->position = StepTowards(Owner()->position, default_pos, kSlideStep);
  is_back = Owner()->position != default_pos;
}

void Food::Follow(float lift) {
  // Without this, Update would go on pulling the item home against the finger.
  is_back = false;
  Owner()->position = Owner()->Parent()->ToLocal(touch->param.pos) + Vec2(0, lift * size.y);
}

bool Food::IsOver(Ref<DropArea> area) const { return area && area->Holds(Owner()->WorldPosition()); }

Ref<Crepe> Food::CrepeBeneath() const {
  Ref<Crepe> nearest;
  const auto distance = [this](Ref<Crepe> crepe) { return Distance(crepe->Bounds().Center(), Bounds().Center()); };
  for (const Ref<Crepe>& crepe : crepes) {
    // Unset plates are skipped. The strict comparison keeps the lower plate when two crepes are
    // equally near.
    if (crepe && crepe->IsOverlap(Bounds()) && (!nearest || distance(crepe) < distance(nearest))) nearest = crepe;
  }
  return nearest;
}

bool Food::OnDragStart() {
  // The dish may still show a topping that a cook has already taken.
  if (!Fridge::instance || !Fridge::instance->IsInStock(this)) return false;
  MaterialData::SetMaterial(MaterialType::UIOutline, sr);
  UI::FoodCarry(this);
  Sound::PlaySe(SeType::CatchFood);
  protect_id = id;
  return true;
}

void Food::OnDrag() {
  const bool has_baked_before = Tutorial::IsAchieved(MissionCategory::MakeCrepe, 1);
  if (!has_baked_before) return;
  Follow(1);
  if (IsOver(fridge_area)) return UI::FoodFitInFridge(this);
  if (IsOverTrash()) return UI::FoodFitInTrash(this);
  UI::FoodOutOfArea(this);
}

void Food::LetGo() {
  protect_id = -1;
  MaterialData::SetMaterial(MaterialType::UI, sr);
  // The fridge can be gone already when this runs during destruction.
  if (Fridge::instance) Fridge::instance->EndCarry(id);
}

void Food::OnDragEnd() {
  if (IsOver(fridge_area)) return UI::FixFoodFitInFridge(this);
  if (IsOverTrash()) return UI::FixFoodFitInTrash(this);
  const Ref<Crepe> crepe = CrepeBeneath();
  // Dropped over nothing, the topping counts as put back.
  if (!crepe) return UI::FixFoodFitInFridge(this);
  UI::FixFoodFitInPlate(this);
  crepe->SetFood(type);
}

}  // namespace kobalune

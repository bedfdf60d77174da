/*
 * Runs the redraw and the drag of an item that can be given to a customer. While running is set,
 * Update redraws the record each frame, slides the item home and sets its draw order; OnDragEnd
 * offers it to a counter or throws it away.
 */
#include "game/kitchen/food_product.h"

#include "game/data/prefab_data.h"
#include "game/data/utils.h"
#include "game/kitchen/drop_area.h"
#include "game/scene/field.h"
#include "game/scene/gauge.h"
#include "game/scene/sound.h"
#include "game/ui/ui.h"

namespace kobalune {
namespace {

// Over the cooks, and under their balloons and the frame.
constexpr int kGaugeOrder = 1800;

}  // namespace

void FoodProduct::Declare(Fields& fields) {
  Food::Declare(fields);
  fields("saucer", saucer);
}

void FoodProduct::Update() {
  if (!running) return;
  Restore();
  BackTo();
  if (saucer) SetOrderInLayer(dragging ? kDraggedOrder : saucer->order + 1);
}

bool FoodProduct::MayWork() { return UI::GetField() && UI::GetField()->IsImpossibleWork(); }

void FoodProduct::ShowGauge(float fraction, float width, Vec2 pos) {
  // width and pos count only when the gauge is made; later calls just change the fraction, until
  // RemoveGauge empties the member.
  if (!gauge) {
    gauge = PrefabData::GetGaugeOutline().Instantiate<Gauge>(Owner());
    gauge->Init(width);
    gauge->FieldCustom(MaskMode::Inside);
    gauge->Owner()->position = pos;
    Utils::SetOrderInLayer(gauge->Owner(), kGaugeOrder);
  }
  gauge->Set(fraction, true);
}

void FoodProduct::RemoveGauge() { DestroyOwner(std::exchange(gauge, {})); }

void FoodProduct::OnDrag() {
  Follow(lift);
  IsOverTrash() ? UI::CrepeFitInTrash() : UI::CrepeOutOfArea();
}

void FoodProduct::OnDragEnd() {
  BackToDefaultPos(false);
  if (IsOverTrash()) {
    UI::FixCrepeFitInTrash();
  } else {
    const auto counter =
        std::find_if(customer_areas.begin(), customer_areas.end(), [this](Ref<DropArea> area) { return IsOver(area); });
    // The place in the list is the counter's number, so the third area gives 2. A refused item
    // keeps its record and slides home.
    if (counter == customer_areas.end() || !HandOver(static_cast<int>(counter - customer_areas.begin()))) return;
    Sound::PlaySe(SeType::Gift);
  }
  // The record is emptied too, or the next Restore would draw the item again.
  Consume();
  Clear();
}

}  // namespace kobalune

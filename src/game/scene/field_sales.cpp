#include "game/scene/field_sales.h"

#include "game/data/sprite_common.h"
#include "game/scene/button_object.h"
#include "game/scene/custom_text.h"

namespace kobalune {
namespace {

constexpr float kReversedPriceX = 0.62F;
// How much narrower or wider the plate behind a slim or a broad icon is.
constexpr float kIconPlateStep = 0.01F;

}  // namespace

FieldSales::FieldSales(Ref<Object> popup, Callback<> closed_callback)
    : root(popup),
      text(popup->Get<CustomText>("price/text")),
      ok(popup->Get<ButtonObject>("ok_button")),
      cancel(popup->Get<ButtonObject>("close_button")),
      price_bg(popup->Get<SpriteRenderer>("price/bg")),
      bg(popup->Get<SpriteRenderer>("bg")),
      icon(popup->Get<SpriteRenderer>("icon")) {
  for (const Ref<ButtonObject>& button : {ok, cancel}) {
    button->Init();
    button->SetEnabled(true);
  }
  popup->Get<TouchEvent>()->ClickUp.Add(std::move(closed_callback));
}

void FieldSales::SetPriceReversed() {
  root->Child("price")->position.x = kReversedPriceX;
  price_bg->flip_x = true;
}

void FieldSales::SetIcon(FurnitureType type) {
  icon->sprite = SpriteCommon::GetFurnitureIcon(type);
  float& width = icon->Owner()->Get<SpriteRenderer>("bg")->size.x;
  if (type == FurnitureType::Fridge || type == FurnitureType::Accessory) width -= kIconPlateStep;
  if (type == FurnitureType::Light) width += kIconPlateStep;
}

}  // namespace kobalune

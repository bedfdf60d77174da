/*
 * Wires up a pop-up that is built from a prepared object and fills in its price, stock and icon.
 * The constructor looks the parts up by path and readies both buttons; the setters then adjust
 * what is shown. Some of them change the layout relative to its present state, so they are meant
 * to run once for each pop-up.
 */
#include "game/scene/field_sales.h"

#include "game/data/data.h"
#include "game/data/sprite_common.h"
#include "game/scene/button_object.h"
#include "game/scene/custom_text.h"
#include "game/scene/field.h"
#include "game/ui/stock_image.h"

namespace kobalune {
namespace {

constexpr float kRefusedAlpha = 0.4F;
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

bool FieldSales::SetPrice(int price) {
  text->SetText(std::to_string(price));
  // Having exactly the price is enough: 100 coins pay for 100, while 99 turn the text red and dim
  // the button.
  if (Data::instance->coin >= price) return true;
  text->SetColor({1, 0, 0, 1});
  Refuse();
  return false;
}

void FieldSales::Refuse() { Field::ButtonDisabled(ok, kRefusedAlpha, false); }

void FieldSales::SetStock(int stock_count) {
  const Ref<Object> badge = root->Child("stock");
  // The two marks share a place, so one is always hidden. A count of 0 still hides "new" and keeps
  // the badge.
  root->Child(stock_count < 0 ? "stock" : "new")->SetActive(false);
  StockImage::ShowCount(badge->Get<SpriteRenderer>(), badge->Get<CustomText>("text"), stock_count);
}

void FieldSales::SetPriceReversed() {
  root->Child("price")->position.x = kReversedPriceX;
  price_bg->flip_x = true;
  float& close_x = cancel->Owner()->position.x;
  // Mirrors the button about the background's centre: with the background at 0.1 and the button at
  // 0.4, it moves to -0.2. A second call would move it back.
  close_x = 2 * bg->Owner()->position.x - close_x;
}

void FieldSales::SetIcon(FurnitureType type) {
  icon->sprite = SpriteCommon::GetFurnitureIcon(type);
  float& width = icon->Owner()->Get<SpriteRenderer>("bg")->size.x;
  // The width changes by a step from its present value, so repeated calls would add up.
  if (type == FurnitureType::Fridge || type == FurnitureType::Accessory) width -= kIconPlateStep;
  if (type == FurnitureType::Light) width += kIconPlateStep;
}

}  // namespace kobalune

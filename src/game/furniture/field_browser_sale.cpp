/*
 * Holds the selling half of the browser, which sells one unit at a time. `OpenSales` needs a
 * selected item; `ConfirmPrompt` then sells a unit and starts a timer, and when that ends
 * `RemovePopup` either makes the item ready for another sale or drops it. `CloseSales` is the
 * clean-up shared by cancelling, closing and losing the selection.
 */
#include "game/characters/character_ui.h"
#include "game/data/data.h"
#include "game/furniture/field_browser.h"
#include "game/kitchen/shop_clerk.h"
#include "game/scene/button_object.h"
#include "game/scene/custom_text.h"
#include "game/scene/sound.h"
#include "game/ui/character_area.h"
#include "game/ui/smoke.h"
#include "game/ui/stock_image.h"
#include "game/ui/ui.h"

namespace kobalune {
namespace {

constexpr Vec2 kClerkPos{0.74F, -0.13F};
constexpr float kClerkSpeechX = -0.12F;
constexpr float kThanksSeconds = 1.5F;
constexpr Vec2 kPuffPos{0.1F, 0};
constexpr float kPuffSeconds = 0.6F;
constexpr float kSpentAlpha = 0.4F;

}  // namespace

// The clerk looks in and names a price, and the OK button takes the place of the one that uses the item.
void FieldBrowser::OpenSales() {
  ButtonDisabled(fix_button, false);
  ButtonEnabled(sales_ok_button);
  price->SetActive(true);
  price->Get<CustomText>("text")->SetText(std::to_string(SalePriceOf(selected->id)));
  shop_popup = ShopClerk::CreatePortrait(m, price->Parent(), kClerkPos);
}

void FieldBrowser::ConfirmPrompt() {
  // The count is checked again here, so a confirmation with no unit left pays nothing.
  if (!selected || CountOf(selected->id) <= 0) return;
  const int coins = SalePriceOf(selected->id);
  DelStock(selected->id);
  data->AddCoins(coins);
  // Saved after both changes, so the lost unit and the earned coins are stored together.
  Data::Save();

  UI::AddCoinUI(coins);
  stock_count->Show(kind);
  RefreshCount(selected->id);
  Smoke::CreateInFrame(this, selected->obj, kPuffPos, kPuffSeconds);
  Sound::PlaySe(SeType::Smoke);

  // Both sales buttons stay off while the clerk gives thanks, so the same prompt can't sell twice.
  sales_button->SetEnabled(false);
  ButtonDisabled(sales_ok_button, kSpentAlpha, false);
  price->SetActive(false);
  shop_popup->character->SetThanksSpeech();
  shop_popup->character->SetSpeechMask(Layer::UI);
  shop_popup->character->SetSpeechOpposite(kClerkSpeechX);
  shop_popup->SetRemoveTimer(kThanksSeconds, {this, &FieldBrowser::RemovePopup});
}

// With two units, a sale leaves one and the item stays selected with its buttons renewed. After
// the last unit the selection goes too.
void FieldBrowser::RemovePopup() { selected&& CountOf(selected->id) > 0 ? CancelPrompt() : RemoveSelect(); }

void FieldBrowser::CancelPrompt() {
  CloseSales();
  if (selected) Selected();
}

void FieldBrowser::CloseSales() {
  ButtonDisabled(sales_ok_button, false);
  price->SetActive(false);
  // This also runs when no sale is open, for instance at any change of selection, so there may be
  // no clerk.
  if (shop_popup) shop_popup->character->RemoveSpeech();
  DestroyOwner(std::exchange(shop_popup, {}));
}

}  // namespace kobalune

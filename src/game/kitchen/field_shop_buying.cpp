/*
 * Takes a tap on a shop offer through to a paid delivery. OnTouch picks the offer and opens the
 * sale dialog, ConfirmPrompt pays and orders the box, and the end of the clerk's balloon brings up
 * the delivery notice, whose closing marks the offer sold out. select_product carries the choice
 * through all of these steps, so closing the dialog does not reset it. purchasing is up from the
 * payment until the notice closes and keeps further taps out.
 */
#include "game/characters/character.h"
#include "game/data/data.h"
#include "game/data/prefab_data.h"
#include "game/data/sprite_common.h"
#include "game/data/utils.h"
#include "game/furniture/field_makeover.h"
#include "game/kitchen/field_shop.h"
#include "game/kitchen/shop_clerk.h"
#include "game/kitchen/shop_shelves.h"
#include "game/scene/button_object.h"
#include "game/scene/sound.h"
#include "game/scene/territory.h"
#include "game/scene/touch_event.h"
#include "game/ui/character_area.h"
#include "game/ui/select.h"
#include "game/ui/smoke.h"
#include "game/ui/stock_image.h"
#include "game/ui/tutorial.h"
#include "game/ui/ui.h"

namespace kobalune {
namespace {

// The pop-up stands opposite its offer, and darkens that side of the window.
struct Side {
  float popup_x = 0;
  float shade_x = 0;
  Vec2 portrait;
};
constexpr Side kForLeftOffer{-0.36F, 0.8F, {0.03F, 0.2F}};
constexpr Side kForRightOffer{-1.33F, -0.8F, {-0.06F, 0.2F}};

constexpr Vec2 kNoticePortraitPos{-0.28F, -0.27F};
constexpr Vec2 kMannequinMiddle{0.1F, 0.2F};
constexpr Vec2 kMannequinFrame{0.32F, 0.44F};
constexpr Vec2 kPuffOffset{0.1F, 0};
constexpr float kPuffSeconds = 1.5F;

// Every purchase counts towards the missions of its kind.
template <class Storage>
void CountPurchase(Storage& stock, MissionCategory category) {
  stock.AddPurchaseCount();
  Tutorial::SetMissionAchieved(category, 0);
  if (stock.purchase_count >= 50) Tutorial::SetMissionAchieved(category, 3);
  if (stock.purchase_count >= 100) Tutorial::SetMissionAchieved(category, 4);
}

}  // namespace

// Looked up afresh on each call from floor and select_product. The index must name an entry of the
// list; -1, which CloseDeliveryVideo tests for, must not get here.
const ShopData::Product& FieldShop::Offer() const { return data->shop_data.products[floor].list[select_product]; }

void FieldShop::OnTouch(int product_id) {
  if (purchasing || state != State::Running) return;
  // Closes the dialog of an earlier tap first. Its frame and portrait are held in single members,
  // which SetSales overwrites, so they would otherwise stay on the screen.
  CancelPrompt();
  select_product = product_id;
  clerk->character->RemoveSpeech();
  clerk->Chase();
  Sound::PlaySe(SeType::Character_Touch);
  SetSales();
}

void FieldShop::SetSales() {
  const ShopShelves::Product& product = shelves->products[select_product];
  const int id = Offer().id;
  sales.emplace(PrefabData::GetSales().Instantiate(Owner()), Callback<>(this, &FieldShop::CancelPrompt));
  // Serves both stocks, which share member names but differ in type. The owned count is shown in
  // either case, while a refusal is looked into only if SetPrice returns true.
  const auto describe = [&](const auto& stock, auto kind) {
    sales->SetStock(stock.units[kind].counts[id]);
    if (!sales->SetPrice(ShopShelves::PriceOf(floor, Offer()))) return;
    ShowRefusal(stock.IsPossibleAdd(kind, id), stock.delivery_list.Count());
  };
  if (floor == ShopType::Furniture) {
    const auto kind = static_cast<FurnitureType>(Offer().type);
    select = FieldMakeover::GetSelect(product.root, kind, id);
    sales->SetIcon(kind);
    describe(data->furniture_stock, kind);
  } else {
    select = Select::Create(product.root, kMannequinMiddle, kMannequinFrame, kMannequinFrame);
    sales->icon->sprite = SpriteCommon::GetStockIcon(StockType::Clothes);
    describe(data->clothes_stock, static_cast<ClothesType>(Offer().type));
  }
  GetTerritory(TerritoryType::Background)->AddBg(select->Owner()->GetRenderer());

  const Side& side = product.on_left ? kForLeftOffer : kForRightOffer;
  sales->root->position.x = side.popup_x;
  // The shade is a child of the pop-up, so the pop-up's own x is taken off: for an offer on the
  // left, 0.8 + 0.36 = 1.16 puts it at 0.8 in the space where the pop-up stands.
  sales->root->Child("shade")->position.x = side.shade_x - side.popup_x;
  if (!product.on_left) sales->SetPriceReversed();
  character_area = ShopClerk::CreatePortrait(m, Owner()->Child("portraits"), side.portrait);
}

void FieldShop::ShowRefusal(bool fits, int boxes) {
  if (fits && boxes < DeliveryOrder::Max) return;
  sales->Refuse();
  const Ref<Object> place = sales->root->Child("notice");
  // A full stock goes before a full delivery list: when both hold, fits is false and the stock
  // notice is shown.
  fits ? Utils::Load("Prefab/UI/sales_box_over", place) : StockImage::CreateStockOver(Storage(), place);
}

void FieldShop::CancelPrompt() {
  if (!sales) return;
  sales->root->Destroy();
  sales.reset();
  DestroyOwner(select);
  DestroyOwner(character_area);
}

// The coins and the box reach the save together.
void FieldShop::ConfirmPrompt() {
  if (!sales) return;
  // Closes the dialog but leaves select_product alone, so Offer() below still gives the product
  // being bought.
  CancelPrompt();
  const int price = ShopShelves::PriceOf(floor, Offer());
  data->AddCoins(-price);
  if (floor == ShopType::Furniture) {
    data->furniture_stock.SetDeliveryBox(Clock::Now(), static_cast<FurnitureType>(Offer().type), Offer().id);
    CountPurchase(data->furniture_stock, MissionCategory::Furniture);
  } else {
    data->clothes_stock.SetDeliveryBox(Clock::Now(), {static_cast<ClothesType>(Offer().type), Offer().id});
    CountPurchase(data->clothes_stock, MissionCategory::Clothes);
  }
  Data::Save();
  UI::DelCoinUI(price);

  // Holds until CloseDeliveryVideo, so that no other tap can change select_product, which the
  // sold-out step still needs.
  purchasing = true;
  Sound::PlaySe(SeType::Cat);
  clerk->Say(SpeechPattern::GOOD, 0.5F, {this, [this](Ref<Speech> /*balloon*/) { FinishedGood(); }});
}

void FieldShop::FinishedGood() {
  express_video = Utils::Load("Prefab/Field/FieldDeliveryVideo", Owner());
  express_video->Get<SpriteRenderer>("animation_area/stock_icon")->sprite = SpriteCommon::GetStockIcon(Storage());
  express_video->Get<ButtonObject>("close_button")->Init();
  character_area = ShopClerk::CreatePortrait(m, Owner()->Child("portraits"), kNoticePortraitPos);
}

void FieldShop::CloseDeliveryVideo() {
  if (!express_video) return;
  Destroy(std::exchange(express_video, {}));
  DestroyOwner(character_area);
  main_dog->SetThanksSpeech();
  if (select_product != -1) SetProductToSoldout();
  purchasing = false;
}

void FieldShop::SetProductToSoldout() {
  Puff(shelves->products[select_product].root);
  Sound::PlaySe(SeType::Smoke);
  shelves->SetSoldout(select_product);
  data->SetProductSoldout(floor, select_product);
  Data::Save();
}

void FieldShop::Puff(Ref<Object> place) {
  Smoke::CreateInFrame(this, place->Parent(), place->position + kPuffOffset, kPuffSeconds);
}

// The back key closes one panel a press, the sale dialog before the delivery notice.
bool FieldShop::CloseInnerPanel() {
  if (sales) {
    CancelPrompt();
    return true;
  }
  // Neither panel is open between the payment and the end of the clerk's balloon, so a press is
  // not used up here then.
  if (!express_video) return false;
  CloseDeliveryVideo();
  return true;
}

}  // namespace kobalune

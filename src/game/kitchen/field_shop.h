#pragma once

#include <optional>

#include "game/data/shop_data.h"
#include "game/scene/field.h"
#include "game/scene/field_sales.h"
#include "game/ui/stock_type.h"

namespace kobalune {

class CharacterArea;
class Gauge;
class Lock;
class Select;
class ShopClerk;
class ShopShelves;

// The shop: furniture on the first floor and clothes on the second. The window shows half a floor at a time.
class FieldShop final : public Field {
 public:
  Ref<Territory> GetDefaultTerritory() override { return GetTerritory(TerritoryType::AnonymousEnter); }
  void Post() override;
  void CompletedOpen(bool first) override;
  void Update() override;
  void Close(bool immediate) override;

  // Getting about. Both answer whether they have begun.
  bool StartMoveFloor();
  bool ChangeTo(ShopType next);
  void DenyClothesButton();
  void ShowReplacementVideo();

  // Buying (field_shop_buying.cpp).
  void ConfirmPrompt() override;
  void CancelPrompt() override;
  bool CloseInnerPanel() override;
  void CloseDeliveryVideo();

  ShopType Floor() const { return floor; }

 private:
  StockType Storage() const { return floor == ShopType::Furniture ? StockType::Furniture : StockType::Clothes; }
  Ref<ButtonObject> Button(std::string_view path) { return Owner()->Get<ButtonObject>(path); }
  void InitControls();
  void ShowControls(bool shown);
  void ShowFloor();
  void ChangeFloor(ShopType next);
  void LookAt(bool far_half);
  void MoveStore();
  void UpdateTimer();
  void EndReplacementVideo(bool watched);

  const ShopData::Product& Offer() const;
  void OnTouch(int product_id);
  void SetSales();
  void ShowRefusal(bool fits, int boxes);
  void FinishedGood();
  void SetProductToSoldout();
  void Puff(Ref<Object> place);

  ShopType floor = ShopType::Furniture;
  bool far = false;  // the half in view, or being scrolled to
  bool floor_moving = false;
  Ref<ShopShelves> shelves;
  Ref<ShopClerk> clerk;
  Ref<Object> entrance;
  Ref<Object> elevator;
  Ref<Gauge> replace_timer;
  Ref<Lock> lock_2f;

  int select_product = -1;  // from its selection until it is handed over
  bool purchasing = false;  // from paying until the delivery notice is closed
  Ref<Select> select;
  std::optional<Sales> sales;
  Ref<Object> express_video;
  Ref<CharacterArea> character_area;
};

}  // namespace kobalune

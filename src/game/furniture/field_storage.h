#pragma once

#include <optional>

#include "game/data/stock_data.h"
#include "game/scene/field.h"
#include "game/scene/field_box_detail.h"
#include "game/scene/field_product.h"
#include "game/scene/field_sales.h"
#include "game/ui/stock_type.h"

namespace kobalune {

class CharacterArea;
class Gauge;
class StockImage;

// A storage yard. A courier brings the waiting boxes one by one, the main dog carries them in, and coins buy more room.
// The furniture and the clothes yards say what is in the boxes and what the storage looks like.
class FieldStorage : public Field {
 public:
  Ref<Territory> GetDefaultTerritory() override { return GetTerritory(TerritoryType::AnonymousEnter); }
  void Post() override;
  void CompletedOpen(bool first) override;
  void Update() override;
  void Close(bool immediate) override;
  bool CloseInnerPanel() override { return IsBoxShow() || IsSalesShow() || IsDeliveryShow(); }

  // Enlarging the storage.
  bool PushedPlus(Ref<ButtonObject> button) override;
  void ConfirmPrompt() override;
  void CancelPrompt() override { RemoveSales(); }

  // Deliveries (field_storage_deliveries.cpp).
  void ShowDeliveryBox(int delivery_id);
  void HideDetail();
  void DeliveryArrived();
  void AcceptDeliveryBox();
  void CloseAcceptScreen();
  void FinishedAcceptEffect();
  void IntoTheStorage();

 protected:
  explicit FieldStorage(StockType stock) : kind(stock) {}

  // The waiting boxes, oldest first.
  virtual int GetDeliveryCount() const = 0;
  virtual const DeliveryOrder& GetFirstOrder() const = 0;
  virtual bool FirstBoxFits() const = 0;
  // Moves the first box's contents into storage and takes the box off the list.
  virtual void StoreFirstBox() = 0;
  // What is in a box, masked to the screen, drawn from `order` up, and raised so that it stands on the height 0.
  virtual Ref<Object> CreateDeliveryObject(int delivery_id, int order) = 0;

  // Shows the levels bought so far.
  virtual void BuildStorage() = 0;
  // Where in the world the next level will be; nothing after the last.
  virtual std::optional<Vec2> PlusButtonPoint() = 0;
  virtual int NextLevelPrice() const = 0;
  // Raises the level and shows it. Answers where, in the screen's space.
  virtual Vec2 Enlarge() = 0;

 private:
  // One of the three slots under the window. Slot n shows box n.
  struct DeliveryBox {
    void SetEnabled(bool filled) const;

    Ref<ButtonObject> button;
    Ref<Gauge> timer;
    Product product;
  };

  Ref<Object> Widget(std::string_view name) { return Owner()->Child("UI/Bg")->Child(name); }
  void SetPlusButton();
  void RemoveSales();
  bool IsBoxShow();
  bool IsSalesShow();
  bool IsDeliveryShow();

  void InitDeliveryBox();
  bool RequestDelivery();
  void EffectStockCount();
  void PostAcceptEffect();
  Routine UpdateDeliveryBox();
  Routine SetStock();

  const StockType kind;
  Ref<StockImage> stock_count;
  Ref<ButtonObject> cursor;
  Ref<ButtonObject> plus_button;
  Array<DeliveryBox, DeliveryOrder::Max> delivery_boxes;
  std::optional<BoxDetail> box_detail;
  std::optional<Sales> sales;
  Ref<Object> delivery_accept;
  RoutineHandle delivery_routine;
};

}  // namespace kobalune

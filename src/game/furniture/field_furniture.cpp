/*
 * Shows the furniture storage as a row of buildings and connects the general storage field to the
 * furniture stock. The overrides answer from Stock() each time, so the stock's level and delivery
 * list are the only state that decides what is drawn. An index below the level is a shed and the
 * others are plots; Enlarge turns the first plot into a shed by raising the level and rebuilding
 * that one place.
 */
#include "game/data/data.h"
#include "game/data/prefab_data.h"
#include "game/data/price.h"
#include "game/furniture/field_storage.h"
#include "game/furniture/furniture.h"

namespace kobalune {
namespace {

// The left edge of each level's building: they spread from the middle.
constexpr Array<float, FurnitureStock::LevelMax> kStoragePosX = {-0.16F, -0.48F, 0.16F, -0.8F, 0.48F};
constexpr float kStoragePosY = -0.01F;
// On a plot.
constexpr Vec2 kPlusButtonPos{0.16F, 0.18F};
constexpr Vec2 kPlotMiddle{0.16F, 0.05F};

// Each level's shed is built in its own way.
Sprite ShedLook(int index) { return Sprite::Find(fmt::format("shop/yard#shed_{}", index + 1)); }

// The furniture yard: a shed for each level bought, and a plot for each still to buy.
class FieldFurniture final : public FieldStorage {
 public:
  FieldFurniture() : FieldStorage(StockType::Furniture) {}

 private:
  FurnitureStock& Stock() const { return data->furniture_stock; }
  // Needs a delivery list that is not empty, as do the methods that call it.
  const FurnitureStock::DeliveryBox& FirstBox() const { return Stock().delivery_list.front(); }

  int GetDeliveryCount() const override { return Stock().delivery_list.Count(); }
  const DeliveryOrder& GetFirstOrder() const override { return FirstBox(); }
  bool FirstBoxFits() const override { return Stock().IsPossibleAdd(FirstBox().type, FirstBox().id); }
  int NextLevelPrice() const override { return Price::BuyFurnitureStorage(Stock().level); }

  void StoreFirstBox() override {
    // The box is stored before it is removed, because FirstBox() reads the front of the list anew
    // on each call.
    Stock().AddStock(FirstBox().type, FirstBox().id);
    Stock().RemoveDeliveryBox();
  }

  Ref<Object> CreateDeliveryObject(int delivery_id, int order) override {
    const FurnitureStock::DeliveryBox& box = Stock().delivery_list[delivery_id];
    const Ref<Furniture> piece = Furniture::CreateForShow(this, box.type, box.id);
    piece->SetOrderInLayer(order);
    piece->SetTouchEnabled(false);
    return piece->Owner();
  }

  void BuildStorage() override {
    for (int index = 0; index < storages.Count(); ++index) CreateStorage(index);
  }

  std::optional<Vec2> PlusButtonPoint() override {
    // The level is also the index of the first plot: at level 2, storages[0] and storages[1] are
    // sheds and the button goes on storages[2]. At the highest level that index is out of range,
    // and there is no button.
    if (!storages.HasIndex(Stock().level)) return std::nullopt;
    return storages[Stock().level]->Owner()->ToWorld(kPlusButtonPos);
  }

  Vec2 Enlarge() override {
    // Taken before LevelUp, since it names the plot being bought. From level 2 it is 2, and once
    // the level is 3 CreateStorage finds 2 < 3 and builds a shed there.
    const int index = Stock().level;
    Stock().LevelUp();
    storages[index]->Destroy();
    CreateStorage(index);
    return storages[index]->Owner()->position + kPlotMiddle;
  }

  void CreateStorage(int index) {
    const bool built = index < Stock().level;
    const Template look = built ? PrefabData::GetFieldFurnitureStorage() : PrefabData::GetFieldFurnitureReserved();
    storages[index] = look.Instantiate<Furniture>(Owner());
    if (built) storages[index]->Owner()->Get<SpriteRenderer>("body")->sprite = ShedLook(index);
    storages[index]->Owner()->position = {kStoragePosX[index], kStoragePosY};
    SetFurniture(storages[index], false, false, GetTerritory(TerritoryType::FieldOutside), true);
  }

  Array<Ref<Furniture>, FurnitureStock::LevelMax> storages;
};

KOBALUNE_COMPONENT(FieldFurniture);

}  // namespace
}  // namespace kobalune

/*
 * Adapts the shared storage yard to clothes: the overrides read and change `data->clothes_stock`,
 * and the level of the stock is drawn as rooms and windows of a mansion. Deliveries are taken from
 * the front of the list, one box at a time. `BuildStorage` draws the levels reached so far, and
 * `Enlarge` adds the next one.
 */
#include "game/characters/character_mannequin.h"
#include "game/data/data.h"
#include "game/data/prefab_data.h"
#include "game/data/price.h"
#include "game/furniture/field_storage.h"
#include "game/scene/territory.h"

namespace kobalune {
namespace {

// The clothes yard: a mansion in which one more room lights up with each level.
class FieldClothes final : public FieldStorage {
 public:
  FieldClothes() : FieldStorage(StockType::Clothes) {}

 private:
  ClothesStock& Stock() const { return data->clothes_stock; }
  // Gives a reference into the list, so there must be at least one box, and the reference ends
  // when that box is removed.
  const ClothesStock::DeliveryBox& FirstBox() const { return Stock().delivery_list.front(); }

  int GetDeliveryCount() const override { return Stock().delivery_list.Count(); }
  const DeliveryOrder& GetFirstOrder() const override { return FirstBox(); }
  int NextLevelPrice() const override { return Price::BuyClothesStorage(Stock().level); }

  bool FirstBoxFits() const override {
    const ClothesSet& garment = FirstBox().clothes;
    // A box holds a single garment. Its type says which value of the set to test for room.
    return Stock().IsPossibleAdd(garment.GetClothesType(), garment.GetValue(garment.GetClothesType()));
  }

  void StoreFirstBox() override {
    // The garment is added before the box is removed, because `FirstBox` refers into the list that
    // the removal changes.
    Stock().AddStock(FirstBox().clothes);
    Stock().RemoveDeliveryBox();
  }

  Ref<Object> CreateDeliveryObject(int delivery_id, int order) override {
    return CharacterMannequin::CreateForShow(this, Stock().delivery_list[delivery_id].clothes, order)->Owner();
  }

  void BuildStorage() override {
    // Rooms count from 1: at level 3 this draws rooms 1, 2 and 3.
    for (int level = 1; level <= Stock().level; ++level) SetRoom(level);
  }

  std::optional<Vec2> PlusButtonPoint() override {
    // At the top level there is no further window to hang the button on. At level 2 it would sit
    // at `window_3`.
    if (Stock().level == ClothesStock::LevelMax) return std::nullopt;
    return MansionPart("window", Stock().level + 1)->WorldPosition();
  }

  Vec2 Enlarge() override {
    // The level rises first, so the lines below already draw and locate the new room.
    Stock().LevelUp();
    SetRoom(Stock().level);
    return PositionOf(MansionPart("room", Stock().level));
  }

  Ref<Territory> Outside() const { return GetTerritory(TerritoryType::FieldOutside); }
  Ref<Object> MansionPart(std::string_view part, int level) const {
    return Outside()->GetBg()->Child(fmt::format("mansion/{}_{}", part, level));
  }

  void SetRoom(int level) {
    // The parts are added to the territory's background as well as placed in the mansion, so the
    // territory knows their renderers.
    Outside()->AddBg(PrefabData::GetFieldClothesRoom().Instantiate(MansionPart("room", level))->GetRenderer());
    Outside()->AddBg(PrefabData::GetFieldClothesWindow().Instantiate(MansionPart("window", level))->GetRenderer());
  }
};

KOBALUNE_COMPONENT(FieldClothes);

}  // namespace
}  // namespace kobalune

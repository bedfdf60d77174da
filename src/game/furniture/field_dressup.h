#pragma once

#include "game/characters/clothes_type.h"
#include "game/furniture/field_browser.h"

namespace kobalune {

class FieldDressupDog;

// The clothes browser. It opens the dressing room above itself, and dresses the dog that stands there.
class FieldDressup final : public FieldBrowser {
 public:
  FieldDressup() : FieldBrowser(StockType::Clothes, ScrollData::ClothesGroupContentsCount) {}

  void Init(Ref<Manager> host) override;
  void Post() override;
  void Close(bool immediate) override;
  void Clean() override;
  bool CloseInnerPanel() override;
  void RemoveSelect() override;
  void OpenSales() override;

  // Puts the selected piece on, or takes it off when it is worn. False when the storage has no room for the old one.
  bool Fix();
  // Drops the selection and shows anew what is stored and what is worn.
  void RefreshClothesArea();

  Ref<FieldDressupDog> dressup;

 private:
  ClothesType Listed() const { return static_cast<ClothesType>(current_tab); }
  bool IsWorn(int id) const;
  void SetCurrentMark(Ref<Object> mannequin);

  const ScrollData& GetScrollData() const override;
  int CountOf(int id) const override;
  int SaleAreaOf(int id) const override;
  int SalePriceOf(int id) const override;
  void DelStock(int id) override;
  Template GetCellTemplate() const override;
  Item CreateItem(Cell& cell) override;
  Ref<Select> CreateSelect(Cell& cell) override;
  void Selected() override;

  Ref<ButtonObject> unset_button;
  Ref<Object> current_mark;
};

}  // namespace kobalune

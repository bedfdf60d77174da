#pragma once

#include "game/furniture/field_browser.h"
#include "game/furniture/furniture_type.h"

namespace kobalune {

// The furniture browser, from which a piece is taken to be placed. It stands on the bottom bar and scales with it.
class FieldMakeover final : public FieldBrowser {
 public:
  FieldMakeover() : FieldBrowser(StockType::Furniture, 5) {}

  // The selection frame for a piece that stands on the origin of a cell or of a place on a shelf.
  static Ref<Select> GetSelect(Ref<Object> cell, FurnitureType type, int id);

  void SetFixUIScale() override {}
  void Post() override;
  // Closes the browser and enters the placing mode with the selected piece.
  void Set();

 private:
  FurnitureType Listed() const { return static_cast<FurnitureType>(current_tab); }

  const ScrollData& GetScrollData() const override;
  int CountOf(int id) const override;
  int SaleAreaOf(int id) const override;
  int SalePriceOf(int id) const override;
  void DelStock(int id) override;
  Template GetCellTemplate() const override;
  Item CreateItem(Cell& cell) override;
  Ref<Select> CreateSelect(Cell& cell) override { return GetSelect(cell.obj, Listed(), cell.id); }
  void Selected() override;
};

}  // namespace kobalune

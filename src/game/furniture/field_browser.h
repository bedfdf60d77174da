#pragma once

#include "game/scene/field.h"
#include "game/ui/scroller.h"
#include "game/ui/stock_type.h"

namespace kobalune {

class CharacterArea;
class Select;
class StockImage;

// Lists a storage kind by kind. A tap selects an item, which can then be used or sold back.
// The furniture and the clothes browsers say what the items are and what using one means.
class FieldBrowser : public Field {
 public:
  using Cell = Scroller::Contents;

  Ref<Territory> GetDefaultTerritory() override { return GetTerritory(TerritoryType::Background); }
  void Init(Ref<Manager> host) override;
  void Post() override;
  void CompletedOpen(bool first) override;
  void Close(bool immediate) override;

  // Colours the chosen one of a row of tabs.
  static void MarkTab(Ref<Object> row, int tab);
  void PushedTab(int tab);
  // Drops the selection, and any sale of it.
  virtual void RemoveSelect();

  // Selling (field_browser_sale.cpp).
  virtual void OpenSales();
  void ConfirmPrompt() override;
  void CancelPrompt() override;

 protected:
  // What a cell shows.
  struct Item {
    Ref<Object> object;
    Ref<TouchEvent> touch;
  };

  FieldBrowser(StockType stock, int row_length) : kind(stock), columns(row_length) {}

  // These are about the kind listed, `current_tab`. A count of -1 is an item that was never owned.
  virtual const ScrollData& GetScrollData() const = 0;
  virtual int CountOf(int id) const = 0;
  virtual int SaleAreaOf(int id) const = 0;
  virtual int SalePriceOf(int id) const = 0;
  virtual void DelStock(int id) = 0;
  virtual Template GetCellTemplate() const = 0;
  // Builds the cell's item under the cell's object, in the default territory.
  virtual Item CreateItem(Cell& cell) = 0;
  // Draws the frame around the cell's item; no frame refuses the selection.
  virtual Ref<Select> CreateSelect(Cell& cell) = 0;
  // Sets the buttons for the selected item, through `UIEnabled`.
  virtual void Selected() = 0;

  void UIEnabled(bool may_use, bool may_sell);
  // Shows the count of that item anew, if it is in view.
  void RefreshCount(int id);
  Ref<Object> Widget(std::string_view path) { return Owner()->Child("UI/Bg")->Child(path); }

  int current_tab = -1;
  Ref<Cell> selected;
  Ref<Scroller> scroller;
  Ref<StockImage> stock_count;
  Ref<ButtonObject> fix_button;

 private:
  void InitTabs();
  void InitUIArea();
  void InsteadGroup(Ref<Scroller::Group> group);
  void Fill(Cell& cell);
  void SetLock(Cell& cell);
  void OnTouchLock(Cell& cell);
  bool IsTap(Vec2 finger);
  void OnTouchProduct(Ref<Cell> cell);
  void ShowControls(bool shown);
  void UIDisabled();
  void RaiseSalesButton();
  void CloseSales();
  void RemovePopup();

  const StockType kind;
  const int columns;
  Ref<Select> select;
  Ref<ButtonObject> sales_button;
  Ref<ButtonObject> sales_ok_button;
  Ref<Object> price;
  Ref<CharacterArea> shop_popup;
  // When and where the finger went down on an item.
  int64_t start_frame = 0;
  Vec2 start_pos;
};

}  // namespace kobalune

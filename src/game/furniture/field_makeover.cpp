/*
 * Fills the general browser with furniture and hands the chosen piece over to the placing mode.
 * The browser's questions about counts, prices and sale areas are answered for the type that
 * Listed() reads from the current tab. Choosing a piece runs Selected, which sets what can be done
 * with it, and Set then closes the field and passes the tab and the id on.
 */
#include "game/furniture/field_makeover.h"

#include "game/data/data.h"
#include "game/data/furniture_data.h"
#include "game/data/prefab_data.h"
#include "game/data/price.h"
#include "game/furniture/furniture.h"
#include "game/scene/button_object.h"
#include "game/scene/territory.h"
#include "game/ui/select.h"
#include "game/ui/ui.h"

namespace kobalune {
namespace {

// An item stands this far right of its cell's origin.
constexpr float kItemX = 0.1F;
constexpr Vec2 kSelectMargin{0.08F, 0.1F};

}  // namespace

KOBALUNE_COMPONENT(FieldMakeover);

Ref<Select> FieldMakeover::GetSelect(Ref<Object> cell, FurnitureType type, int id) {
  const FurnitureData::PartsData& item = FurnitureData::GetPartsData(type, id);
  const FurnitureData::RegionParts& box = item.set[item.ui_dir].touch_collider.region;
  // The frame is the piece's touch box plus the margin: a box of 0.4 by 0.3 gets a frame of 0.48
  // by 0.4.
  const Vec2 size = box.size + kSelectMargin;
  const Ref<Select> frame = Select::Create(cell, Vec2(kItemX, item.ui_pos_y) + box.pos + box.offset, size, size);
  // Drawn only inside the mask, so that the frame is cut off along with its cell.
  frame->Owner()->GetRenderer()->mask = MaskMode::Inside;
  return frame;
}

void FieldMakeover::Post() {
  FieldBrowser::Post();
  Widget("makeover_area/makeover_button")->Get<ButtonObject>()->Init();
}

void FieldMakeover::Set() {
  if (!selected) return;
  UI::CloseField(false);
  UI::ChgUIBottomMakeover(current_tab, selected->id);
}

// These accessors go by the current tab, so they must be asked only about ids of the type it
// lists.
const ScrollData& FieldMakeover::GetScrollData() const { return data->furniture_scroll_data[Listed()]; }
int FieldMakeover::CountOf(int id) const { return data->furniture_stock.units[Listed()].counts[id]; }
int FieldMakeover::SaleAreaOf(int id) const { return Furniture::GetSaleArea(Listed(), id); }
int FieldMakeover::SalePriceOf(int id) const { return Price::SalesFurniture(Listed(), id); }
void FieldMakeover::DelStock(int id) { data->furniture_stock.DelStock(Listed(), id); }
Template FieldMakeover::GetCellTemplate() const { return PrefabData::GetScrollFurnitureContents(); }

// A piece that was never owned shows only its silhouette.
FieldBrowser::Item FieldMakeover::CreateItem(Cell& cell) {
  const Ref<Furniture> piece = Furniture::CreateForShow(this, Listed(), cell.id);
  piece->Owner()->SetParent(cell.obj);
  piece->Owner()->position.x = kItemX;
  if (CountOf(cell.id) < 0) piece->FieldMask(MaterialType::Uniform);
  GetDefaultTerritory()->AddFurniture(piece);
  return {piece->Owner(), piece->touch};
}

void FieldMakeover::Selected() {
  // A count of 0 or less means that none is at hand. The first flag also needs IsSetFurniture(),
  // so a stored piece can have the second without the first.
  const bool stored = CountOf(selected->id) > 0;
  UIEnabled(stored && data->IsSetFurniture(), stored);
}

}  // namespace kobalune

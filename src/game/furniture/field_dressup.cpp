#include "game/furniture/field_dressup.h"

#include "game/characters/character_mannequin.h"
#include "game/characters/clothes.h"
#include "game/data/data.h"
#include "game/data/prefab_data.h"
#include "game/data/price.h"
#include "game/furniture/field_dressup_dog.h"
#include "game/scene/button_object.h"
#include "game/scene/sound.h"
#include "game/ui/select.h"
#include "game/ui/stock_image.h"

namespace kobalune {
namespace {

// In a cell.
constexpr Vec2 kMannequinPos{0.1F, 0};
constexpr Vec2 kSelectPos{0.1F, 0.185F};
constexpr Vec2 kSelectSize{0.34F, 0.41F};
constexpr int kMannequinOrder = 100;

}  // namespace

KOBALUNE_COMPONENT(FieldDressup);

void FieldDressup::Init(Ref<Manager> host) {
  FieldBrowser::Init(host);
  dressup = Open(Type::DressUpDog, host, 1).As<FieldDressupDog>();
  dressup->dressup = this;
  Sound::PlayBgm(Type::Clothes, true);
}

void FieldDressup::Post() {
  // Found before the base runs, because the base pushes the first tab, and that calls this class's
  // `RemoveSelect`, which uses the button.
  unset_button = Widget("unset_button")->Get<ButtonObject>();
  ButtonDisabled(unset_button, true);
  FieldBrowser::Post();
}

void FieldDressup::Close(bool immediate) {
  if (dressup) dressup->Close(immediate);
  FieldBrowser::Close(immediate);
}

void FieldDressup::Clean() {
  // The dressing room has a life of its own, so it is cleaned only if it exists and its state is
  // not `None`.
  if (dressup && dressup->state != State::None) dressup->Clean();
  FieldBrowser::Clean();
}

bool FieldDressup::CloseInnerPanel() { return dressup && dressup->CloseClothesSet(); }

void FieldDressup::RemoveSelect() {
  ButtonDisabled(unset_button, false);
  FieldBrowser::RemoveSelect();
}

void FieldDressup::OpenSales() {
  // The base shows its OK button for the sale, so the button for taking off has to make way as
  // well. `Selected` brings it back if the sale is cancelled.
  ButtonDisabled(unset_button, false);
  FieldBrowser::OpenSales();
}

bool FieldDressup::Fix() {
  if (!selected || !dressup->current) return false;
  // Asked before the merge, as the merge changes what is worn and the sound below depends on the
  // old answer.
  const bool takes_off = IsWorn(selected->id);
  // Taking off is a merge too, with the type's `kClothesMax` as the value for no piece. Tapping
  // worn piece 4 sends that value, while piece 7, not worn, sends 7.
  if (!dressup->FixMerge({Listed(), takes_off ? kClothesMax[Listed()] : selected->id})) return false;
  Sound::PlaySe(takes_off ? SeType::Confirm2 : SeType::Confirm);
  return true;
}

void FieldDressup::RefreshClothesArea() {
  RemoveSelect();
  stock_count->Show(StockType::Clothes);
  // The old mark goes first, since the piece worn now may be out of view or there may be none, and
  // then no cell would replace it.
  Destroy(std::exchange(current_mark, {}));
  for (const Ref<Cell>& cell : scroller->GetContents()) {
    StockImage::ShowCount(cell->text_bg, cell->text, CountOf(cell->id));
    if (IsWorn(cell->id)) SetCurrentMark(cell->product);
  }
}

// With no dog in the dressing room nothing counts as worn.
bool FieldDressup::IsWorn(int id) const { return dressup->current && dressup->Worn().GetValue(Listed()) == id; }

// The mark goes with its mannequin when the cell is filled anew.
void FieldDressup::SetCurrentMark(Ref<Object> mannequin) {
  Destroy(std::exchange(current_mark, PrefabData::GetCurrentMark().Instantiate(mannequin)));
}

const ScrollData& FieldDressup::GetScrollData() const { return data->clothes_scroll_data[Listed()]; }
// The id is used directly as an index, so it has to belong to the listed type.
int FieldDressup::CountOf(int id) const { return data->clothes_stock.units[Listed()].counts[id]; }
int FieldDressup::SaleAreaOf(int id) const { return Clothes::GetSaleArea(Listed(), id); }
int FieldDressup::SalePriceOf(int id) const { return Price::SalesClothes(Listed(), id); }
void FieldDressup::DelStock(int id) { data->clothes_stock.DelStock(Listed(), id); }
Template FieldDressup::GetCellTemplate() const { return PrefabData::GetScrollClothesContents(); }

// A piece that was never owned shows only its silhouette.
FieldBrowser::Item FieldDressup::CreateItem(Cell& cell) {
  const Ref<Character> mannequin = CharacterMannequin::CreateForShow(this, {Listed(), cell.id}, kMannequinOrder);
  if (CountOf(cell.id) < 0) mannequin->CustomMask(MaskMode::Inside, MaterialType::Uniform, Layer::Field);
  // The touch object is switched on because `Fill` hooks the cell's clicks to it.
  mannequin->touch->Owner()->SetActive(true);
  mannequin->shadow->enabled = false;
  mannequin->Owner()->SetParent(cell.obj);
  mannequin->SetPosition(kMannequinPos);
  // Scrolling rebuilds the cells, so the mark is set again whenever the worn piece comes back into
  // view.
  if (IsWorn(cell.id)) SetCurrentMark(mannequin->Owner());
  return {mannequin->Owner(), mannequin->touch};
}

Ref<Select> FieldDressup::CreateSelect(Cell& cell) {
  // With no dog to dress, the missing frame makes `OnTouchProduct` refuse the selection.
  if (!dressup->current) return {};
  const Ref<Select> frame = Select::Create(cell.obj, kSelectPos, kSelectSize, kSelectSize);
  frame->Owner()->GetRenderer()->mask = MaskMode::Inside;
  return frame;
}

void FieldDressup::Selected() {
  // A worn piece with no spare can be taken off but not sold. With two spares it can be both taken
  // off and sold.
  const bool stored = CountOf(selected->id) > 0;
  UIEnabled(stored, stored);
  if (!IsWorn(selected->id)) return;
  // Must follow `UIEnabled`, which may just have switched this button on. For a worn piece the
  // button for taking off is offered instead.
  ButtonDisabled(fix_button, false);
  ButtonEnabled(unset_button);
}

}  // namespace kobalune

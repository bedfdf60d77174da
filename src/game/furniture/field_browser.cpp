/*
 * Runs a scrolling stock list under a row of tabs, while subclasses supply the items, counts and
 * prices through virtual methods. `PushedTab` gives the scroller a new list, and the scroller
 * hands back reused rows through `InsteadGroup`; on both paths `Fill` rebuilds the cells and hooks
 * up their touches. A press and release on an item goes through `IsTap` to `OnTouchProduct`, which
 * sets `select` and `selected` together. `RemoveSelect` clears both and ends any sale, so it has
 * to run before the tab or the cell beneath the selection changes.
 */
#include "game/furniture/field_browser.h"

#include "game/data/data.h"
#include "game/scene/button_object.h"
#include "game/scene/sound.h"
#include "game/scene/territory.h"
#include "game/scene/touch_event.h"
#include "game/scene/touch_manager.h"
#include "game/ui/lock.h"
#include "game/ui/select.h"
#include "game/ui/stock_image.h"
#include "game/ui/ui.h"
#include "game/ui/ui_mission.h"

namespace kobalune {
namespace {

// A longer or farther touch is no tap.
constexpr int kTapFrames = Time::kFramesPerSecond / 2;
constexpr float kTapDistance = 0.05F;
constexpr Vec2 kLockPos{0.1F, 0.1F};
constexpr Vec2 kLockTouchSize{0.26F, 0.26F};
constexpr int kLockOrder = 7000;
constexpr float kDimmedAlpha = 0.2F;

void SetButtonEnabled(Ref<ButtonObject> button, bool enabled) {
  enabled ? Field::ButtonEnabled(button) : Field::ButtonDisabled(button, kDimmedAlpha, false);
}

}  // namespace

// The screen's own touch manager only drags the list. It has no main dog.
void FieldBrowser::Init(Ref<Manager> host) {
  Owner()->Get<TouchManager>()->SetTargetCamera(Object::FindTagged("Field Camera")->Get<Camera>());
  SetProperty(host);
  OpenFrame();
  SetTerritory();
  state = State::Open;
  // A cancelling touch acts on the controller button that belongs to this stock. Any kind other
  // than furniture counts as clothes here.
  const ControllerType opener = kind == StockType::Furniture ? ControllerType::Furniture : ControllerType::Clothes;
  SetCancelTouchEvent({this, [opener] { UI::CancelControllerButton(opener); }});
}

// The order matters. `InitTabs` pushes the first tab, which at once drops the selection, so the
// sales widgets must be found by then, and fills cells, so the scroller must have its template.
// The controls are hidden last and come back in `CompletedOpen`.
void FieldBrowser::Post() {
  stock_count = Owner()->Get<StockImage>("Frame/stock");
  stock_count->Show(kind);
  InitUIArea();
  scroller = Owner()->Get<Scroller>("List/scroller");
  scroller->Init(columns, GetCellTemplate());
  scroller->callback = {this, &FieldBrowser::InsteadGroup};
  InitTabs();
  ShowControls(false);
}

void FieldBrowser::InitTabs() {
  const List<Ref<ButtonObject>> tabs = Owner()->Child("Tab")->Gather<ButtonObject>();
  for (const Ref<ButtonObject>& tab : tabs) tab->Init();
  tabs.front()->SetKeepDepression();
  PushedTab(tabs.front()->id);
}

void FieldBrowser::InitUIArea() {
  fix_button = Widget("fix_button")->Get<ButtonObject>();
  sales_button = Widget("sales_area/sales_button")->Get<ButtonObject>();
  sales_ok_button = Widget("sales_ok_button")->Get<ButtonObject>();
  price = Widget("sales_area/shop/price");
  for (const Ref<ButtonObject>& button : {fix_button, sales_button, sales_ok_button}) ButtonDisabled(button, true);
  UIDisabled();
}

void FieldBrowser::CompletedOpen(bool /*first*/) { ShowControls(true); }

void FieldBrowser::Close(bool immediate) {
  CloseSales();
  ShowControls(false);
  Field::Close(immediate);
}

// What lies outside the window would hang in the air while the frame moves.
void FieldBrowser::ShowControls(bool shown) {
  for (const char* part : {"Tab", "UI", "Frame/stock"}) Owner()->Child(part)->SetActive(shown);
  scroller->SetEnabled(shown);
}

void FieldBrowser::MarkTab(Ref<Object> row, int tab) {
  // The whole row is repainted, so the tab chosen before loses its colour without being
  // remembered.
  for (const Ref<ButtonObject>& button : row->Gather<ButtonObject>()) {
    button->SetFace(button->id == tab ? "butter" : "cream");
  }
}

void FieldBrowser::PushedTab(int tab) {
  // This comes before `current_tab` changes, because the selected id has a meaning only within the
  // old tab.
  RemoveSelect();
  // A mission hint was opened from a padlock in the list that is about to be replaced.
  if (UIMission::MissionType() == UIMission::Type::Condition) UIMission::Close();
  current_tab = tab;
  MarkTab(Owner()->Child("Tab"), tab);
  const ScrollData& list = GetScrollData();
  // Furniture starts at the height of its first group. The check for an empty list is needed
  // because `front()` must not be called on one.
  if (kind == StockType::Furniture && !list.groups.empty()) scroller->point_top = list.groups.front().y;
  scroller->SetContents(list);
  for (const Ref<Cell>& cell : scroller->GetContents()) Fill(*cell);
  scroller->ShowScrollBar();
}

void FieldBrowser::InsteadGroup(Ref<Scroller::Group> group) {
  // The row is about to show other items. If it holds the selected cell, the selection goes first,
  // or it would silently pass to whatever item the cell shows next.
  if (selected && selected->obj->Parent() == group->root) RemoveSelect();
  for (const Ref<Cell>& cell : Scroller::GetContents(*group)) Fill(*cell);
}

void FieldBrowser::Fill(Cell& cell) {
  const Item item = CreateItem(cell);
  cell.SetProduct(item.object, item.touch);
  item.touch->Owner()->layer = Layer::SubContents;
  // What has scrolled out of view lies behind the frame and over the backdrop.
  item.touch->window = this;
  item.touch->ClickDown.Add({this, [this, events = item.touch] {
                               // The start point is kept in this window's local coordinates, the
                               // same ones `IsTap` measures in.
                               start_frame = Time::Frame();
                               start_pos = Owner()->ToLocal(events->param.pos);
                             }});
  item.touch->ClickUp.Add({this, [this, tapped = Ref<Cell>(&cell)] { OnTouchProduct(tapped); }});
  StockImage::ShowCount(cell.text_bg, cell.text, CountOf(cell.id));

  // A reused cell may still carry the padlock of its former item, so that goes before the new item
  // is judged. A sale area of -1 means that no area has to be opened, and such an item gets no
  // lock.
  DestroyOwner(cell.lock_area);
  const int sale_area = SaleAreaOf(cell.id);
  if (sale_area != -1 && !Data::IsAreaRegON(sale_area)) SetLock(cell);
}

void FieldBrowser::RefreshCount(int id) {
  for (const Ref<Cell>& cell : scroller->GetContents()) {
    if (cell->id == id) StockImage::ShowCount(cell->text_bg, cell->text, CountOf(id));
  }
}

void FieldBrowser::SetLock(Cell& cell) {
  const Ref<Lock> lock = cell.lock_area = Lock::Create(cell.obj, kLockPos, LockType::None);
  lock->FieldMask(kLockOrder);
  lock->Owner()->layer = Layer::SubContents;
  lock->Owner()->z = -2;
  lock->SetTouchEvent(kLockTouchSize, {this, [this, locked = Ref<Cell>(&cell)] { OnTouchLock(*locked); }});
  lock->Owner()->Get<TouchEvent>()->window = this;
}

// The padlock names the mission that opens the area in which the item is sold.
void FieldBrowser::OnTouchLock(Cell& cell) {
  // A drag that happens to end on a padlock is no question about it.
  if (scroller->WasDragged()) return;
  cell.lock_area->Deny();
  // Store missions count from 0 and areas from 1: an item sold in area 3 points to mission 2.
  UIMission::Condition(m, {{MissionCategory::Store, SaleAreaOf(cell.id) - 1}}, cell.obj);
  const float column_width = ScrollData::ScrollWidth / static_cast<float>(columns);
  // The cast cuts off the fraction, so a cell 2.5 column widths from the left is in column 2.
  UIMission::SetPosition(kind, static_cast<int>(cell.obj->position.x / column_width));
}

bool FieldBrowser::IsTap(Vec2 finger) {
  // Both limits are exclusive. At 60 frames per second a touch of 29 frames is still a tap and one
  // of 30 is not.
  return !scroller->WasDragged() && Time::Frame() - start_frame < kTapFrames &&
         Distance(Owner()->ToLocal(finger), start_pos) < kTapDistance;
}

void FieldBrowser::OnTouchProduct(Ref<Cell> cell) {
  if (state != State::Running || !IsTap(cell->touch->param.pos)) return;
  // Read before `RemoveSelect` empties `selected`. A second tap on the same cell thus drops the
  // selection instead of renewing it.
  const bool again = cell == selected;
  RemoveSelect();
  if (again) return Sound::PlaySe(SeType::Cancel);
  // An item that was never owned can't be selected, but one with a count of 0 can, and the
  // subclass decides what its buttons offer.
  if (CountOf(cell->id) < 0) return;
  select = CreateSelect(*cell);
  // Without a frame the method leaves with nothing selected, as the old selection is already gone.
  if (!select) return;
  selected = cell;
  Sound::PlaySe(SeType::Character_Touch);
  // `Selected` reads `selected`, so it comes after the assignment.
  Selected();
}

void FieldBrowser::RemoveSelect() {
  DestroyOwner(std::exchange(select, {}));
  selected = {};
  CloseSales();
  UIDisabled();
}

void FieldBrowser::UIEnabled(bool may_use, bool may_sell) {
  SetButtonEnabled(fix_button, may_use);
  SetButtonEnabled(sales_button, may_sell);
  // Whenever the buttons are set anew, the sales button pops up and its group forgets it, so it
  // doesn't stay pressed after a sale has ended.
  RaiseSalesButton();
}

void FieldBrowser::UIDisabled() { UIEnabled(false, false); }

void FieldBrowser::RaiseSalesButton() {
  sales_button->Convex();
  UI::SetCurrentButton(sales_button->group, {});
}

}  // namespace kobalune

/*
 * Runs the bottom bar, changing one form for another by sliding, and keeps the fridge strip. The
 * Chg functions only note the wanted form in next_contents; Update carries the change out over
 * several frames and then sets it back to None. current_contents names the form that was built
 * last, or None to force a rebuild. Each accepted change also removes the strip.
 */
#include "game/data/prefab_data.h"
#include "game/furniture/furniture_controller.h"
#include "game/furniture/paint_controller.h"
#include "game/furniture/villa_manager.h"
#include "game/kitchen/fridge.h"
#include "game/scene/field.h"
#include "game/staff/services.h"
#include "game/ui/staging.h"
#include "game/ui/ui.h"
#include "game/ui/ui_bottom_contents.h"

namespace kobalune {
namespace {

constexpr Vec2 kHarvestFridgePos{-0.75F, -0.85F};

}  // namespace

void UI::ChgUIBottomContents(BottomType type, int dog_id) {
  if (!instance) return;
  UI& ui = *instance;
  if (type == ui.current_contents) {
    // Asking for the current form again is ignored unless it is on its way out or shows another
    // dog. With MainStatus current and Controller next, a request for MainStatus sets
    // current_contents to None; Update then lets the old bar finish sliding out and builds a new
    // one.
    const bool leaving = ui.next_contents != BottomType::None && ui.next_contents != type;
    const bool other_dog = type == BottomType::Status && dog_id != ui.status_dog_id;
    if (!leaving && !other_dog) return;
    ui.current_contents = BottomType::None;
  }
  ui.next_contents = type;
  ui.status_dog_id = dog_id;
  DisableUIBottomContents();
  RemoveFridge();
}

void UI::ChgUIBottomMakeover(int type, int id) {
  FurnitureController::reserved_makeover = true;
  SetUITouchEnabled(false);
  instance->next_contents = BottomType::Makeover;
  // Kept here because the FurnitureController that takes the piece exists only once CreateNextBar
  // has built the bar.
  instance->furniture_type = type;
  instance->furniture_id = id;
  DisableUIBottomContents();
  RemoveFridge();
  Staging::Begin(instance->m);
  SetMissionGetMark(false);
  VillaManager::SetActiveLockIcon(false);
  SetActitveOnsenLock(false);
  SetActitveSkyTerraceLock(false);
  Services::ForceCancelCatering();
}

void UI::ChgUIBottomPaint() {
  instance->next_contents = BottomType::Paint;
  RemoveFridge();
}

void UI::DisableUIBottomContents() {
  const Ref<UIBottomContents> bar = GetUIBottomContents();
  if (!bar) return;
  bar->RemoveUIHarvest();
  bar->SetButtonEnabled(false);
}

// A switch slides the old form out and only then makes the new one, so there is never more than one.
void UI::Update() {
  if (next_contents == BottomType::None) return;
  if (next_contents != current_contents && ui_bottom_contents) {
    // FadeOut is called once a frame and answers false until the old form is out. In the call that
    // ends it, the new form is built and starts to slide in.
    if (!ui_bottom_contents->FadeOut()) return;
    ui_bottom_contents->Owner()->Destroy();
    ui_bottom_contents = {};
  }
  if (next_contents != current_contents) CreateNextBar();
  if (ui_bottom_contents->FadeIn()) next_contents = BottomType::None;
}

void UI::CreateNextBar() {
  // Read before the next line overwrites it. If a screen is still open after the makeover, the new
  // bar shows its furniture button as pressed.
  const bool from_makeover = current_contents == BottomType::Makeover;
  current_contents = next_contents;
  ui_bottom_contents = UIBottomContents::Create(m, current_contents, status_dog_id, ui_bottom_root);
  if (from_makeover && field) ui_bottom_contents->SetButtonDepression(ButtonType::ButtonFurniture);
  if (const auto painting = ui_bottom_contents->Owner()->Get<PaintController>()) painting->Init(m);
  if (const auto placing = ui_bottom_contents->Owner()->Get<FurnitureController>()) {
    placing->Init(m);
    if (furniture_id != -1) placing->CreateSelectFurniture(static_cast<FurnitureType>(furniture_type), furniture_id);
  }
}

// A tap on empty ground puts a dog's bar away.
void UI::OnScreenTouch() {
  if (field && !IsOpenJobsField()) return;
  const bool shows_dog = current_contents == BottomType::MainStatus || current_contents == BottomType::Status;
  if (shows_dog && next_contents != BottomType::Controller) ChgUIBottomContents(BottomType::Controller);
}

// In an ordinary switch this names the old form until it has slid out, while GetUiBottomNextType
// and the dog id already give the new values.
BottomType UI::CurrentUIBottomContents() { return instance ? instance->current_contents : BottomType::None; }

BottomType UI::GetUiBottomNextType() { return instance ? instance->next_contents : BottomType::None; }

int UI::CurrentUIBottomContentsDogID() { return instance ? instance->status_dog_id : -1; }

Ref<UIBottomContents> UI::GetUIBottomContents() { return instance ? instance->ui_bottom_contents : nullptr; }

Ref<Object> UI::GetUIBottomRoot() { return instance ? instance->ui_bottom_root : nullptr; }

bool UI::IsPendingUnlock(LockType type, int id) {
  return GetUIBottomContents() && UIBottomContents::IsPendingUnlock(type, id);
}

Ref<Fridge> UI::CreateFridge(Ref<Object> parent) {
  // The old strip goes before the new one is made, so there is at most one. Init is left to the
  // caller, as in CreateFridgeForHarvest.
  RemoveFridge();
  return instance->fridge = PrefabData::GetFridge().Instantiate<Fridge>(parent);
}

Ref<Fridge> UI::CreateFridgeForHarvest(Ref<Field> harvest_field) {
  const Ref<Fridge> strip = CreateFridge(harvest_field->Owner());
  strip->Owner()->position = kHarvestFridgePos;
  strip->Init(instance->m, Fridge::Mode::Harvest);
  return strip;
}

void UI::RemoveFridge() {
  if (!instance) return;
  DestroyOwner(instance->fridge);
  instance->fridge = {};
}

Ref<Fridge> UI::GetFridge() { return instance ? instance->fridge : nullptr; }

}  // namespace kobalune

/*
 * Lets the player try palette colours on the parts of the wagon or villa and stores them only on
 * confirmation. Init records every paintable part, and ShowParts then switches between the
 * unfolded row of buttons and a single button with its swatches in the slider. A tapped swatch
 * goes through Preview, which recolours the scene and moves the part's select entry but leaves the
 * stored data alone. OnColorSet writes all parts at once, while OnColorCancel previews the stored
 * entries again. Colours are handled as palette entries and become Color values through ColorOf.
 */
#include "game/furniture/paint_controller.h"

#include "game/data/data.h"
#include "game/data/prefab_data.h"
#include "game/furniture/paint_palettes.h"
#include "game/furniture/palette_slider.h"
#include "game/scene/button_object.h"
#include "game/scene/manager.h"
#include "game/ui/ui.h"

namespace kobalune {
namespace {

// Where the chosen part's button stands while the row is folded.
constexpr Vec2 kIconPos{0.1F, 0.19F};

void ShowCounters(bool shown) {
  UI::SetCoinEnabled(shown);
  UI::SetCrepeCustomerEnabled(shown);
  UI::SetAreaIconEnabled(shown);
}

// Convex runs in both cases, so a swatch that was chosen earlier loses its pressed look when the
// choice moves on.
void Highlight(Ref<ButtonObject> swatch, bool chosen) {
  swatch->Convex();
  if (chosen) swatch->Depression();
  chosen ? swatch->SetBgColor(Color()) : swatch->DefaultBgColor();
}

}  // namespace

KOBALUNE_COMPONENT(PaintController);

bool PaintController::AtVilla() const { return m->data->main_place == Place::VILLA_AREA; }

Color PaintController::ColorOf(int part, int entry) const { return GetPaintPalette(m->data->main_place, part)[entry]; }

// A colour that is not in its palette counts as the first.
int PaintController::StoredEntry(int part) const {
  const Color stored = AtVilla() ? m->data->villa_data.color[part] : m->data->store_data[m->area].color[part];
  for (int entry = 0; entry < PaintPalette::Count(); ++entry) {
    if (ColorOf(part, entry) == stored) return entry;
  }
  // OnColorSet then writes entry 0 for this part too, unless another swatch is picked.
  return 0;
}

void PaintController::Init(Ref<Manager> manager) {
  instance = this;
  m = manager;
  slider = Owner()->Get<PaletteSlider>("slider");
  for (const Ref<ButtonObject>& button : Owner()->Gather<ButtonObject>()) button->Init();
  const int count = AtVilla() ? EnumCount<VillaColorParts>() : EnumCount<WagonColorParts>();
  for (int part = 0; part < count; ++part) {
    const Ref<Object> button = Owner()->Child(fmt::format("wagon/icon_wagon_{}", part));
    // The button's place is saved before ShowParts first moves it, and the index in the list has
    // to equal the part number.
    parts.push_back({button, button->position, StoredEntry(part), StoredEntry(part)});
  }
  ShowParts();
  ShowCounters(false);
}

void PaintController::FinishControl() {
  ShowCounters(true);
  // After OnColorSet the setting entries equal the select entries, so this keeps confirmed colours
  // and takes back only those that were merely tried.
  OnColorCancel();
  instance = {};
}

void PaintController::OnSelectWagon(int part) {
  shown_part = part;
  folded = !folded;
  ShowParts();
}

void PaintController::ShowParts() {
  for (int part = 0; part < parts.Count(); ++part) {
    parts[part].button->SetActive(!folded || part == shown_part);
    parts[part].button->position = folded ? kIconPos : parts[part].unfolded_pos;
  }
  Owner()->Child("wagon/bg")->SetActive(!folded);
  // CreatePalette appends, so the swatches and the references to them must both be gone before it
  // runs.
  slider->Clear();
  palettes.clear();
  slider->Owner()->SetActive(folded);
  if (folded) CreatePalette();
}

void PaintController::CreatePalette() {
  const Template look = AtVilla() ? PrefabData::GetPaletteButton(static_cast<VillaColorParts>(shown_part))
                                  : PrefabData::GetPaletteButton(static_cast<WagonColorParts>(shown_part));
  for (int entry = 0; entry < PaintPalette::Count(); ++entry) {
    const Ref<ButtonObject> swatch = slider->Add(look)->Get<ButtonObject>();
    swatch->Owner()->name = fmt::format("icon_palette_{}", entry);
    swatch->id = entry;
    swatch->PaletteInit(ColorOf(shown_part, entry));
    swatch->GetTouchEvent()->ClickCancel.Clear();
    Highlight(swatch, entry == parts[shown_part].select);
    palettes.push_back(swatch);
  }
}

void PaintController::Preview(int part, int entry) {
  parts[part].select = entry;
  m->ChangeColor(part, ColorOf(part, entry));
  // Only the shown part has swatches; OnColorCancel passes through here for the others as well.
  if (part != shown_part) return;
  for (const Ref<ButtonObject>& swatch : palettes) Highlight(swatch, swatch->id == entry);
}

void PaintController::OnSelectPalette(int entry) {
  // A tap while the strip is dragged or springs back picks nothing.
  if (slider->IsAtRest()) Preview(shown_part, entry);
}

void PaintController::OnColorSet() {
  List<Color> colors;
  for (Part& part : parts) {
    part.setting = part.select;
    // The count before the push is the number of this part: 0 for the first, 1 for the second.
    colors.push_back(ColorOf(colors.Count(), part.setting));
  }
  AtVilla() ? m->data->SetVillaColor(colors) : m->data->SetWagonColor(colors);
}

void PaintController::OnColorCancel() {
  for (int part = 0; part < parts.Count(); ++part) Preview(part, parts[part].setting);
}

}  // namespace kobalune

// The dressing room's hangers, and the panel that shows the outfit on one.
#include "game/characters/character_mannequin.h"
#include "game/characters/character_on_stand.h"
#include "game/data/data.h"
#include "game/data/material_data.h"
#include "game/furniture/field_dressup.h"
#include "game/furniture/field_dressup_dog.h"
#include "game/scene/button_object.h"
#include "game/scene/custom_text.h"
#include "game/ui/ui.h"

namespace kobalune {
namespace {

constexpr float kDisabledAlpha = 0.3F;
constexpr float kUnusedLineAlpha = 0.2F;
constexpr int kMannequinOrder = 9600;
// The types that have a stock line in the panel. SetMannequin finds each line by the type's
// number, so a type added here needs an object of that name. IsStored looks at these types alone,
// while Exchange checks every type again before anything lasts.
constexpr Array<ClothesType, 2> kStockLines = {ClothesType::Head, ClothesType::Tops};

// A type without a piece (-1) asks for nothing: no hat and a top with 3 in stock pass, but a hat
// with 0 in stock fails the whole outfit.
bool IsStored(const ClothesStock& stock, const ClothesSet& outfit) {
  return std::all_of(kStockLines.begin(), kStockLines.end(), [&](ClothesType type) {
    return outfit.GetValue(type) == -1 || stock.units[type].counts[outfit.GetValue(type)] > 0;
  });
}

// Says how many of the outfit's piece are stored, with a red edge when there are none.
void ShowStockLine(Ref<Object> line, const StockUnit& stored, int id) {
  const Ref<SpriteRenderer> mark = line->Get<SpriteRenderer>("mark");
  const bool used = id != -1;
  // A stored count can be below zero, and is then shown as 0 with the red edge. An unused line
  // shows no number at all.
  const int count = used ? std::max(stored.counts[id], 0) : 0;
  MaterialData::SetMaterial(used && count == 0 ? MaterialType::UIOutlineRed : MaterialType::UI, mark);
  mark->color.a = line->Get<SpriteRenderer>("bg")->color.a = used ? 1 : kUnusedLineAlpha;
  line->Get<CustomText>("text")->SetText(used ? std::to_string(count) : "");
}

}  // namespace

void FieldDressupDog::InitClothesSet() {
  for (const Ref<ButtonObject>& button : Panel()->Gather<ButtonObject>()) button->Init();
  box_detail.emplace(Panel()->Child("details"), 1);
  box_detail->touch->ClickUp.Add({this, [this] { CloseClothesSet(); }});
  box_detail->AddCompletedShow({this, &FieldDressupDog::CompletedShowDetail});
  // Whether this object is active also serves as the record of the details being open, which
  // CloseClothesSet reads.
  box_detail->touch->Owner()->SetActive(false);
  Panel()->SetActive(false);
}

// An empty hanger is pale and bears a plus.
void FieldDressupDog::EnabledClothesSet() {
  Panel()->SetActive(static_cast<bool>(current));
  if (!current) return;
  // Hanger names count from 1 and the outfits from 0, so hanger_1 stands for reserved_clothes[0].
  for (int number = 1; const ClothesSet& outfit : current->Record().reserved_clothes) {
    const Ref<ButtonObject> hanger = Panel()->Get<ButtonObject>(fmt::format("hanger_{}", number++));
    hanger->SetButtonColor(Color().WithAlpha(outfit.IsEnabled() ? 1 : kDisabledAlpha));
    hanger->SetMarkColor(Color().WithAlpha(outfit.IsEnabled() ? 0 : 1));
  }
}

void FieldDressupDog::ShowClothesSet(int set_id) {
  // Ends a trial begun from another hanger before its outfit is replaced in mannequin_clothes. The
  // buttons then stay off until CompletedShowDetail has compared the new outfit with the worn one.
  HideClothesSet();
  dressup->RemoveSelect();
  reserved_id = set_id;
  box_detail->touch->Owner()->SetActive(true);
  EnableSetButtons(false, false, false);
  SetMannequin(current->Record().reserved_clothes[set_id]);
  box_detail->Show(product, 0);
}

void FieldDressupDog::CompletedShowDetail() {
  // The dog may have left the booth while the panel was still appearing, and Worn() needs one.
  if (!current) return;
  // Equal outfits leave nothing to save or to try. An empty hanger beside a dressed dog allows
  // saving but no trial.
  const bool differs = mannequin_clothes != Worn();
  const bool wearable = mannequin_clothes.IsEnabled() && IsStored(data->clothes_stock, mannequin_clothes);
  EnableSetButtons(differs, differs && wearable, false);
}

void FieldDressupDog::HideClothesSet() {
  box_detail->touch->Owner()->SetActive(false);
  // The flag is cleared as it is read, so the dog is changed back once. After a trial was made
  // final, Worn() is already the new outfit and the dog keeps it.
  if (std::exchange(dressup_clothes_set, false)) ChangeClothes(current, Worn());
}

bool FieldDressupDog::CloseClothesSet() {
  if (!box_detail->touch->Owner()->IsSelfActive()) return false;
  UI::CancelButton(UI::CurrentButton(ButtonGroup::Hanger));
  HideClothesSet();
  return true;
}

void FieldDressupDog::PushedSave() {
  // Only the mannequin changes here; the hanger keeps its old outfit until FixClothesSet writes
  // the new one.
  SetMannequin(Worn());
  EnableSetButtons(false, false, true);
}

void FieldDressupDog::PushedDressup() {
  ChangeClothes(current, mannequin_clothes);
  dressup_clothes_set = true;
  EnableSetButtons(false, false, true);
}

bool FieldDressupDog::FixClothesSet() {
  // Saving and trying on each switch the other's button off, so this flag is enough to tell which
  // of them OK confirms.
  if (dressup_clothes_set) {
    // On failure the trial goes on and the OK button stays enabled.
    if (!Fix(mannequin_clothes)) return false;
    // The outfit is the same as before, but the exchange has changed the stock, so the counts in
    // the panel are drawn anew.
    SetMannequin(Worn());
  } else {
    data->SetReservedClothes(current->id, reserved_id, mannequin_clothes);
    Data::Save();
    EnabledClothesSet();
  }
  EnableSetButtons(false, false, false);
  return true;
}

// Builds a new mannequin each time instead of redressing the last one, and rewrites the stock
// lines with it. Panel state that depends on mannequin_clothes, such as the buttons, is left to
// the caller.
void FieldDressupDog::SetMannequin(const ClothesSet& outfit) {
  mannequin_clothes = outfit;
  const Ref<Character> mannequin = CharacterMannequin::CreateForShow(this, outfit, kMannequinOrder);
  product.Remove({});
  product = Product(mannequin->Owner());
  for (const Ref<SpriteRenderer>& sprite : mannequin->Owner()->Gather<SpriteRenderer>()) product.Add(sprite);
  box_detail->Add(mannequin->Owner(), 0, 0);
  for (const ClothesType type : kStockLines) {
    ShowStockLine(Panel()->Child(fmt::format("details/stock_contents_{}", ToInt(type))),
                  data->clothes_stock.units[type], outfit.GetValue(type));
  }
}

void FieldDressupDog::EnableSetButtons(bool save, bool try_on, bool ok) {
  const auto enable = [this](std::string_view name, bool enabled) {
    const Ref<ButtonObject> button = Panel()->Child("details")->Get<ButtonObject>(name);
    enabled ? ButtonEnabled(button) : ButtonDisabled(button, kDisabledAlpha, false);
  };
  enable("b_stock", save);
  enable("b_dressup", try_on);
  enable("b_ok", ok);
}

}  // namespace kobalune

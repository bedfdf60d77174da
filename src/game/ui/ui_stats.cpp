/*
 * Builds the statistics panel from its prefab, writes the figures from Data into it and steps it
 * through opening, use and closing. One clip serves both ways: Init plays it forwards and Close
 * plays it backwards, while Update waits for it to end before it enables the input or destroys the
 * panel. Rows are found by path, so the order of the row constants has to match the numbered
 * categories in the prefab.
 */
#include "game/ui/ui_stats.h"
#include "game/ui/help_manager.h"

#include "game/data/data.h"
#include "game/data/prefab_data.h"
#include "game/data/price.h"
#include "game/data/utils.h"
#include "game/scene/button_object.h"
#include "game/scene/custom_text.h"
#include "game/scene/manager.h"
#include "game/scene/sound.h"
#include "game/scene/touch_manager.h"
#include "game/ui/button_handlers.h"
#include "game/ui/scroller.h"
#include "game/ui/ui.h"
#include "game/ui/ui_mission.h"

namespace kobalune {
namespace {

// The first rows. After them come the furniture, the clothes, the crepes and the drinks.
enum Row { kCoins, kCustomers, kBones, kFirstCollection };
// Position decides the row: Tv lands in row 3, which is category_4, and Accessory in row 11, so
// reordering this list shifts the figures to other rows.
constexpr FurnitureType kFurnitureRows[] = {FurnitureType::Tv,     FurnitureType::Table, FurnitureType::Fridge,
                                            FurnitureType::Bed,    FurnitureType::Chair, FurnitureType::Shower,
                                            FurnitureType::Carpet, FurnitureType::Light, FurnitureType::Accessory};
constexpr ClothesType kClothesRows[] = {ClothesType::Head, ClothesType::Tops};
constexpr std::string_view kOpening = "UIStatsOpen";
constexpr float kBarWidth = 0.56F;

std::string Number(int value) { return std::to_string(std::max(value, 0)); }

bool PushedOpenStats(Ref<ButtonObject> button) {
  button->Convex();
  if (!UIMission::IsOpen()) UIStats::Open(UI::instance->m);
  return true;
}

bool PushedCloseStats(Ref<ButtonObject> /*button*/) {
  UIStats::Close();
  return true;
}

const ButtonHandlers kHandlers = {{ButtonType::OpenStats, PushedOpenStats}, {ButtonType::CloseStats, PushedCloseStats}};

}  // namespace

void UIStats::Open(Ref<Manager> m) {
  if (IsOpen()) return;
  m->tm->SetMode(TouchManager::OccupiedMode);
  instance = PrefabData::UIStats().Instantiate(UI::instance->Owner())->Add<UIStats>();
  instance->Init(m);
  Sound::PlaySe(SeType::FieldOpen);
}

void UIStats::Init(Ref<Manager> manager) {
  m = manager;
  Owner()->Get<ButtonObject>("card/outline_bottom/close_button")->Init();
  Owner()->Get<TouchEvent>("bg_filter")->ClickUp.Add(Close);

  const Ref<Scroller> scroller = Owner()->Get<Scroller>("card/scroller");
  ScrollData model;
  List<int> entries;
  for (const Ref<Object>& line : scroller->Owner()->Child("root")->Children()) {
    ScrollData::Group& row = model.groups.emplace_back();
    row.y = line->position.y;
    for (const Ref<Object>& item : line->Children()) row.contents.push_back({row.contents.Count(), item->position.x});
    entries.push_back(row.contents.Count());
  }
  // These prefixes are the ones Entry puts in its paths, so the two have to change together.
  scroller->Init(entries, "category_", "item_");
  scroller->SetContents(std::move(model));
  FillRows();
  ShowTotals();
  SetInputEnabled(false);
  Owner()->Get<ClipPlayer>()->Play(kOpening);
  state = State::Open;
}

// Rows and entries count from 0 here but from 1 in the names: row 2, entry 1 is category_3/item_2.
Ref<Object> UIStats::Entry(int row, int entry) const {
  return Owner()->Child(fmt::format("card/scroller/root/category_{}/item_{}", row + 1, entry + 1));
}

void UIStats::Write(int row, int entry, std::string text) const {
  Entry(row, entry)->Get<CustomText>("text")->SetText(std::move(text));
}

// Runs once, from Init, so these figures stay as they were at the opening; only the totals follow
// the game.
void UIStats::FillRows() {
  const Data& data = *Data::instance;
  Write(kBones, 0, Number(data.total_bone));
  Write(kBones, 1, Number(data.GetBoneBonus()));

  int row = kFirstCollection;
  // Sets the bar of the current row first and moves on with the last Write, so each call uses up
  // exactly one row.
  const auto collection = [&](const auto& stock, auto kind) {
    const int owned = stock.GetComplete(kind);
    const int all = stock.units[kind].counts.Count();
    const Ref<SpriteRenderer> bar = Entry(row, 0)->Get<SpriteRenderer>("bar");
    bar->size.x = kBarWidth * Utils::Per(static_cast<float>(owned), static_cast<float>(all));
    bar->color.a = owned > 0 ? 1 : 0;
    Write(row++, 0, Number(owned) + "/" + Number(all));
  };
  const auto price = [&](int base, int bonus) {
    Write(row, 0, Number(base));
    Write(row++, 1, "+" + Number(bonus));
  };
  for (const FurnitureType kind : kFurnitureRows) collection(data.furniture_stock, kind);
  for (const ClothesType kind : kClothesRows) collection(data.clothes_stock, kind);
  for (const FoodType food : Data::FoodSet) price(Price::BuyCrepePrice[food], data.GetCrepeBonus(food));
  for (const DrinkType drink : EnumValues<DrinkType>()) price(Price::BuyDrinkPrice[drink], data.GetDrinkBonus(drink));
}

void UIStats::ShowTotals() {
  Write(kCoins, 0, Number(Data::instance->total_coin));
  Write(kCustomers, 0, Number(Data::instance->total_customer));
}

void UIStats::SetInputEnabled(bool on) {
  Owner()->Get<Scroller>("card/scroller")->SetEnabled(on);
  Owner()->Get<ButtonObject>("card/outline_bottom/close_button")->SetEnabled(on);
}

void UIStats::Update() {
  // Comes before the early return so that the totals keep up during the animation too.
  ShowTotals();
  if (Owner()->Get<ClipPlayer>()->IsPlaying()) return;
  if (state == State::Close) Owner()->Destroy();
  if (state != State::Open) return;
  SetInputEnabled(true);
  m->tm->SetMode(TouchManager::OccupiedMode);
  state = State::Running;
}

void UIStats::Close() {
  // A panel that is already closing is left alone, so a second tap cannot restart the clip.
  if (!IsOccupying()) return;
  const Ref<ClipPlayer> anim = instance->Owner()->Get<ClipPlayer>();
  // Closing partway through the opening runs back from that point, say 0.4, instead of jumping to
  // the fully open 1.
  anim->Play(kOpening, -1, anim->IsPlaying() ? anim->NormalizedTime() : 1);
  Sound::PlaySe(SeType::FieldClose);
  instance->SetInputEnabled(false);
  instance->m->tm->SetMode(TouchManager::MainMode);
  // IsOpen holds until the panel is gone, so Open does nothing during the closing.
  instance->state = State::Close;
  HelpManager::OnHelpDestroy();
}

}  // namespace kobalune

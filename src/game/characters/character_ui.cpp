/*
 * Builds figures for portrait frames and has a dog's portrait mime an activity. The activity comes
 * from the dog's staff state or, for the main dog, from its figure, the services and the open
 * screen, and is then looked up in a table of props and poses. CreateUI stores the portrait's use
 * before it calls InitUI, which needs it to choose the first pose. Afterwards Update compares the
 * activity with the pose shown, for status portraits of dogs only.
 */
#include "game/characters/character_ui.h"

#include "game/data/data.h"
#include "game/data/prefab_data.h"
#include "game/scene/field.h"
#include "game/staff/item.h"
#include "game/staff/services.h"
#include "game/ui/common.h"
#include "game/ui/ui.h"

namespace kobalune {
namespace {

using UIPose = CharacterUI::UIPose;

// The prop and the pose that stand for an activity.
struct Mime {
  ItemType prop = ItemType::None;
  Pose pose = Pose::Stay_1;
};

// One row for each UIPose from Cooking to Wine, in the enum's order, since the pose is the index.
// Lunch is 3, so it gives the Catering prop with Lunch_1; rows that name only a prop keep Stay_1.
constexpr EnumArray<UIPose, Mime> kMimes = {{{{ItemType::CookingBeater},
                                              {ItemType::Flyers},
                                              {ItemType::Basket},
                                              {ItemType::Catering, Pose::Lunch_1},
                                              {ItemType::Telephone},
                                              {ItemType::None, Pose::Sleep_1},
                                              {ItemType::None, Pose::Shower_1},
                                              {ItemType::Wine}}}};

UIPose StaffActivity(StaffState state) {
  if (Common::IsCooking(state)) return UIPose::Cooking;
  if (Common::IsFlyer(state)) return UIPose::Flyers;
  if (Common::IsHarvest(state)) return UIPose::Harvest;
  switch (state) {
    case StaffState::WAIT_CATERING:
      return UIPose::Catering;
    case StaffState::EATING:
    case StaffState::CREPE_EATING:
      return UIPose::Lunch;
    case StaffState::SHOWER:
      return UIPose::Shower;
    case StaffState::SLEEPING:
      return UIPose::Sleep;
    case StaffState::GO_VILLA:
    case StaffState::VILLA:
      return UIPose::Wine;
    default:
      return UIPose::None;
  }
}

}  // namespace

// The clothes come from the worker records, so `kind_id` must be a valid index there whatever
// `kind` is.
Ref<CharacterUI> CharacterUI::CreateUI(Ref<Manager> manager, Ref<Object> parent, UIType use, Type kind, int kind_id) {
  return CreateUI(manager, parent, use, kind, kind_id, Data::instance->worker[kind_id].clothes);
}

Ref<CharacterUI> CharacterUI::CreateUI(Ref<Manager> manager, Ref<Object> parent, UIType use, Type kind, int kind_id,
                                       const ClothesSet& outfit) {
  const Ref<CharacterUI> figure = Create<CharacterUI>(parent);
  figure->ui_type = use;
  figure->InitUI(manager, kind, kind_id, outfit);
  return figure;
}

void CharacterUI::InitUI(Ref<Manager> manager, Type kind, int kind_id, const ClothesSet& outfit) {
  m = manager;
  anim = Owner()->Get<ClipPlayer>();
  contents = Owner()->Child("Contents");
  shadow = contents->Get<SpriteRenderer>("shadow");
  contents->Child("touch")->DestroyNow();
  contents->Child("region")->DestroyNow();
  ClearSpecificOrderList();
  SetParts();
  SetType(kind, kind_id);
  Dress(outfit);
  // A dog mimes what it is doing, unless the portrait lies over a framed screen.
  SetUIPose(kind == Type::Dog && ui_type != UIType::Field ? CurrentActivity() : UIPose::None);
}

void CharacterUI::Update() {
  // Comparing first keeps the prop from being released and made anew on every frame.
  if (ui_type == UIType::Status && type == Type::Dog && CurrentActivity() != ui_pose) SetUIPose(CurrentActivity());
}

UIPose CharacterUI::CurrentActivity() const {
  return id == Data::instance->main_id ? MainDogActivity() : StaffActivity(Data::instance->worker[id].state);
}

// The first match wins: what the dog's own figure is doing outranks a catering order, the villa
// and the open screen. A main dog asleep at the villa therefore shows Sleep, not Wine. Without a
// main dog figure the later checks still apply.
UIPose CharacterUI::MainDogActivity() const {
  const State doing = m->main_dog ? m->main_dog->state : State::None;
  if (doing == State::Shower) return UIPose::Shower;
  if (doing == State::Sleep) return UIPose::Sleep;
  if (doing == State::Lunch) return UIPose::Lunch;
  if (Services::IsMainCatering()) return UIPose::Catering;
  if (m->scene_type == SceneType::Villa) return UIPose::Wine;
  if (UI::IsOpenField(FieldType::Flyers)) return UIPose::Flyers;
  if (UI::IsOpenField(FieldType::Cooking)) return UIPose::Cooking;
  return UI::GetField() && Common::IsHarvestField(UI::GetField()->type) ? UIPose::Harvest : UIPose::None;
}

void CharacterUI::SetUIPose(UIPose activity) {
  // None is -1 and has no row in the table, so it gets a default Mime: no prop and Stay_1.
  const Mime mime = activity == UIPose::None ? Mime() : kMimes[activity];
  ui_pose = activity;
  // The props of the last activity go first, or they would stay in the portrait beside the new
  // one.
  ReleaseItem();
  const Ref<Item> prop = mime.prop == ItemType::None ? nullptr : AddItem(mime.prop);
  SetPose(mime.pose);
  SetDir(Dir::Down);
  SetGraphics();
  CustomMask(MaskMode::Inside, MaterialType::CharacterNoLighting, ui_type == UIType::Field ? Layer::Field : Layer::UI);
  CustomSortingLayer(SortingLayer::CharacterArea);
  SetOrderInLayer(base_order_in_layer);
  if (!prop) return;
  prop->SetUI();
  prop->SetSortingMask(SortingLayer::CharacterArea);
}

}  // namespace kobalune

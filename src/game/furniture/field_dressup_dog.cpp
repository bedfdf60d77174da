/*
 * Keeps one dog at a time in a booth and changes its clothes against the stock in the saved data.
 * Init and Post set up the frame, the main dog and the tabs, and CompletedOpen then shows the
 * controls. A figure reports stepping on or off the booth through CharacterDressup, and SetCurrent
 * passes the booth from one dog to the next. Lasting changes go through Fix, which settles the
 * stock first and touches the record and the figures only if that worked. Much of this reads
 * `current`, which is null while the booth is empty.
 */
#include "game/furniture/field_dressup_dog.h"

#include "game/characters/character_on_stand.h"
#include "game/data/data.h"
#include "game/data/sprite_common.h"
#include "game/furniture/field_dressup.h"
#include "game/scene/button_object.h"
#include "game/scene/territory.h"
#include "game/ui/tutorial.h"

namespace kobalune {
namespace {

// One past the last area, so that tab ids cover the areas and the villa in one range. It is no
// index into store_data, so ChangeArea tests for it first.
constexpr int kVillaTab = Area::MAX;
constexpr float kClosedTabAlpha = 0.6F;
constexpr int kFirstPosTries = 10;
constexpr int kHappyOdds = 3;
constexpr int kDressedUpMission = 2;

class CharacterDressup final : public CharacterOnStand {
  Ref<FieldDressupDog> Room() const { return m.As<FieldDressupDog>(); }
  bool IsChosen() override { return Room()->current == this; }
  void StepOn() override { Room()->EnterDressRoom(this); }
  void StepOff() override { Room()->LeaveDressRoom(this); }
};

// Takes the new pieces out before it puts the old ones in, so a full storage still allows a swap.
bool Exchange(ClothesStock& stock, const ClothesSet& worn, const ClothesSet& wanted) {
  List<ClothesType> changed;
  // The change in the number of stored pieces: one taken off adds 1, one put on subtracts 1, and
  // -1 means no piece. Swapping hat 3 for hat 5 gives 0, taking hat 3 off for nothing gives 1. The
  // stock stays untouched until all checks have passed.
  int growth = 0;
  for (const ClothesType type : EnumValues<ClothesType>()) {
    const int off = worn.GetValue(type);
    const int on = wanted.GetValue(type);
    if (off == on) continue;
    if (on != -1 && stock.units[type].counts[on] <= 0) return false;
    if (off != -1 && stock.units[type].counts[off] >= ClothesStock::Max) return false;
    growth += (off != -1 ? 1 : 0) - (on != -1 ? 1 : 0);
    changed.push_back(type);
  }
  if (stock.total_count + growth > stock.level * ClothesStock::CapacityMax) return false;
  for (const ClothesType type : changed) stock.DelStock(type, wanted.GetValue(type));
  for (const ClothesType type : changed) stock.AddStock(type, worn.GetValue(type));
  return true;
}

}  // namespace

KOBALUNE_COMPONENT(FieldDressupDog);

void FieldDressupDog::Init(Ref<Manager> host) {
  SetProperty(host);
  OpenFrame();
  SetTerritory();
  state = State::Open;
}

void FieldDressupDog::Post() {
  current = CreateDressup(data->main_id, TerritoryType::Anonymous);
  current->SetFixedPos();
  main_dog = current;
  const List<Ref<ButtonObject>> tabs = Owner()->Child("Tab")->Gather<ButtonObject>();
  for (const Ref<ButtonObject>& tab : tabs) {
    tab->Init();
    const bool open = tab->id == kVillaTab ? data->villa_data.reg == 1 : Data::IsAreaRegON(tab->id);
    if (!open) ButtonDisabled(tab, kClosedTabAlpha, false);
  }
  tabs.front()->SetKeepDepression();
  // The main dog is current here, so ChangeArea skips SetCurrent, which would use box_detail
  // before InitClothesSet has made it.
  ChangeArea(tabs.front()->id);
  InitClothesSet();
  Owner()->Child("Tab")->SetActive(false);
}

void FieldDressupDog::CompletedOpen(bool /*first*/) {
  Owner()->Child("Tab")->SetActive(true);
  EnabledClothesSet();
}

// The browser plays the closing sound for both.
void FieldDressupDog::Close(bool immediate) {
  CloseClothesSet();
  for (const Ref<Object>& control : {Owner()->Child("Tab"), Panel()}) control->SetActive(false);
  _close(immediate);
}

Ref<CharacterOnStand> FieldDressupDog::CreateDressup(int worker_id, TerritoryType where) {
  const Ref<CharacterDressup> dog =
      Character::Create<CharacterDressup>(this, CharacterType::Dog, worker_id, data->worker[worker_id].clothes);
  dog->SetTerritory(GetTerritory(where));
  Vec2 pos;
  dog->GetSafetyPointLimited(dog->territory->OutlineTerritory(), kFirstPosTries, pos);
  dog->SetPosition(pos);
  dog->FieldCookingMask();
  return dog;
}

void FieldDressupDog::ChangeArea(int place) {
  // A visiting dog in the booth is about to be removed, and ending its trial dresses it once more,
  // so the booth is emptied while the figure still exists. The main dog is not in `dogs` and stays
  // through a change of tab.
  if (current && current != main_dog) SetCurrent({});
  for (const Ref<Character>& dog : std::exchange(dogs, {})) RemoveCharacter(dog);
  FieldBrowser::MarkTab(Owner()->Child("Tab"), place);
  const bool is_villa = place == kVillaTab;
  for (const int id : is_villa ? data->villa_data.visit_list : data->store_data[place].visit_parttimer) {
    dogs.push_back(CreateDressup(id, TerritoryType::FieldOutside));
  }
  const Sprite icon = is_villa ? SpriteCommon::GetVillaIcon(VillaType{}) : SpriteCommon::GetAreaIcon(place);
  for (const char* mark : {"Background/Bg/mark_0/icon", "Background/Bg/mark_1/icon"}) {
    Owner()->Get<SpriteRenderer>(mark)->sprite = icon;
  }
}

void FieldDressupDog::EnterDressRoom(Ref<CharacterOnStand> dog) {
  if (dog != main_dog && data->dress_up == 0) {
    data->SetDressUpWorker();
    Data::Save();
  }
  // The old dog is sent out before SetCurrent replaces `current`, the only link to it used here.
  if (current) {
    const int exit = current == main_dog ? 1 : 0;
    current->SetTerritory(GetTerritory(TerritoryType::FieldOutside));
    current->SetPurposePos(Purpose::AnonymousConnectExit, exit);
    current->SetPurpose(Purpose::AnonymousExit, exit, true);
  }
  SetCurrent(dog);
  dog->SetPurpose(Purpose::AnonymousEnter, -1, true);
}

void FieldDressupDog::LeaveDressRoom(Ref<CharacterOnStand> dog) {
  // A dog that was displaced may step off after the next one has become current; the comparison
  // keeps it from emptying the booth.
  if (dog == current) SetCurrent({});
}

// An outfit on trial never leaves the booth.
void FieldDressupDog::SetCurrent(Ref<CharacterOnStand> dog) {
  // This must come before the assignment: ending a trial dresses `current` in Worn(), and both
  // have to mean the old dog.
  CloseClothesSet();
  current = dog;
  EnabledClothesSet();
  dressup->RefreshClothesArea();
}

const ClothesSet& FieldDressupDog::Worn() const { return current->Record().clothes; }

bool FieldDressupDog::Fix(ClothesSet outfit) {
  // Exchange compares with the outfit still on record, so SetClothes may only follow it.
  if (!Exchange(data->clothes_stock, Worn(), outfit)) return false;
  data->SetClothes(current->id, outfit);
  ChangeClothes(current, outfit);
  // The same dog can also have a figure under the manager, apart from the one in this room; it is
  // dressed too, if there is one.
  const Ref<Character> twin = current == main_dog ? m->main_dog : m->_getCharacter(CharacterType::Dog, current->id);
  if (twin) ChangeClothes(twin, outfit);
  Data::Save();
  dressup->RefreshClothesArea();
  return true;
}

bool FieldDressupDog::FixMerge(const ClothesSet& pieces) {
  // Merges into a copy, so the record stays as it was if Fix refuses.
  ClothesSet outfit = Worn();
  outfit.Merge(pieces);
  return Fix(outfit);
}

// A sleeper or a swimmer puts its saved outfit on when it gets up.
void FieldDressupDog::ChangeClothes(Ref<Character> figure, const ClothesSet& outfit) {
  if (figure->state == CharacterState::Sleep || figure->territory->type == TerritoryType::VillaPool) return;
  figure->Dress(outfit);
  figure->SetGraphics();
  if (Random::Range(0, kHappyOdds) == 1) figure->SetHappySpeech();
  Tutorial::SetMissionAchieved(MissionCategory::Clothes, kDressedUpMission);
}

}  // namespace kobalune

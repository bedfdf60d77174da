/*
 * Runs the villa scene with its rubbish piles, padlocks and resting dogs. Progress hangs on one
 * number, unlock_space: spaces below it are cleared, the one equal to it has the button whose turn
 * it is, and those above it get a grey Lock over their button. SetVillaSpace builds this state for
 * each space while the scene is set up. After a payment SetActiveCurrentFuniture only hides the
 * pile, and the scene that SetReload loads builds the rest afresh.
 */
#include "game/furniture/villa_manager.h"

#include <fmt/format.h>

#include "game/characters/character_villa.h"
#include "game/data/data.h"
#include "game/furniture/furniture.h"
#include "game/furniture/furniture_parts.h"
#include "game/scene/button_object.h"
#include "game/scene/loading.h"
#include "game/scene/sound.h"
#include "game/scene/territory_rect.h"
#include "game/scene/territory_villa_house.h"
#include "game/staff/parttime_manager.h"
#include "game/ui/lock.h"
#include "game/ui/ui.h"

namespace kobalune {
namespace {

// The numbers say how many entries each territory gets in unused, 18 in all, so at the first draw
// 5 of 18 entries are the pool.
constexpr std::pair<TerritoryType, int> kLots[] = {
    {TerritoryType::VillaHouse, 10}, {TerritoryType::VillaHouseFront, 3}, {TerritoryType::VillaPool, 5}};

constexpr int kGreyLockOrder = 1115;
constexpr float kGreyLockAlpha = 150.0F / 255;
constexpr float kRestSeconds = 1;
constexpr float kBeforeBark = 2;
constexpr float kAfterBark = 1;

int OpenSpaces() { return Data::instance->villa_data.unlock_space; }
// True from seven open spaces on, while the pool, space number 7, may still be locked.
bool IsHouseComplete() { return OpenSpaces() >= VillaManager::HOUSE_GARBAGE_MAX; }

// A padlock is drawn right after its pile, so that a figure in front of the pile covers it, rather than the padlock
// covering the figure's face. Without a pile it stays over the scene.
void DrawWithPile(Ref<Furniture> pile, Ref<Object> padlock) {
  const Ref<FurnitureParts> parts = pile->Owner()->Get<FurnitureParts>("parts_1");
  List<Ref<SpriteRenderer>> sprites = padlock->Gather<SpriteRenderer>();
  // Sprites join the pile's list one by one, so they are put in drawing order first; equal orders
  // keep the order in which they were gathered.
  std::ranges::stable_sort(sprites, {}, [](const Ref<SpriteRenderer>& sprite) { return sprite->order; });
  for (const Ref<SpriteRenderer>& sprite : sprites) {
    sprite->Owner()->layer = Layer::Default;
    parts->list.push_back(sprite->Owner()->Add<FurnitureParts>());
  }
}

}  // namespace

KOBALUNE_COMPONENT(VillaManager);

// In place of the wagons' frame: the villa sorts every frame, and its time is no play time.
void VillaManager::Update() {
  BackKey();
  SetOrderInLayer();
  SetPositionZ();
  update_count += Time::kDelta;
  if (update_count < kRestSeconds) return;
  // Time beyond the full second is dropped, not carried into the next one.
  update_count = 0;
  for (const int id : data->villa_data.visit_list) ParttimeManager::UpdataParameterVilla(id);
}

void VillaManager::ChangeColor(int parts, Color color) {
  for (const Ref<TerritoryVillaHouse>& part : Owner()->Gather<TerritoryVillaHouse>()) {
    part->SetColor(static_cast<VillaColorParts>(parts), color);
  }
}

void VillaManager::SetFixedFurniture() {
  for (int space = 0; space < kSpaces; ++space) SetVillaSpace(space);
  // The pool needs all eight spaces: with seven open, 7 > 7 is false and it stays dry and closed.
  const bool has_pool = OpenSpaces() > kPool;
  Owner()->Get<TerritoryRect>("Pool/Region/outside_furniture")->allow_character = has_pool;
  Owner()->Child("Verandah/Bg/pool/water")->SetActive(has_pool);
  if (!IsHouseComplete()) GetTerritory(TerritoryType::VillaHouseFront)->SetDisabledTerritory();
}

Ref<Furniture> VillaManager::Pile(int space) const { return Owner()->Get<Furniture>(fmt::format("garbage_{}", space)); }

// The pool's rubbish goes with the last of the house's, so its padlock is no part of its pile.
void VillaManager::SetVillaSpace(int space) {
  const bool is_pool = space == kPool;
  const Ref<Furniture> pile = Pile(space);
  const auto button = is_pool ? Owner()->Get<ButtonObject>("pool_lock_icon") : pile->Owner()->Get<ButtonObject>("lock");
  SetFurniture(pile, false, true, GetTerritory(is_pool ? TerritoryType::VillaPool : TerritoryType::VillaHouse), true);
  // With seven spaces open, the pool's pile goes here although the pool is still locked; its
  // button passes the next test and stays.
  if (space < OpenSpaces() || IsHouseComplete()) pile->Destroy();
  if (space < OpenSpaces()) return button->Owner()->Destroy();
  button->Init();
  lock_buttons.push_back(button);
  const bool pile_stays = !is_pool || !IsHouseComplete();
  if (pile_stays) DrawWithPile(pile, button->Owner());
  // With three spaces open, space 3 stops here with its plain button, and spaces 4 to 7 go on to a
  // grey padlock.
  if (space <= OpenSpaces()) return;
  SetDenyKey(button);
  // SetDenyKey has just filled this entry, so it must run first. The grey padlock's sprites then
  // follow the button's in the pile's list.
  if (pile_stays) DrawWithPile(pile, locks[button->id]->Owner());
}

// The button stays to be tapped, unseen, under a faint padlock.
void VillaManager::SetDenyKey(Ref<ButtonObject> button) {
  button->sr->enabled = button->mark->enabled = false;
  // The padlock is made beside the button, not under it, so hiding one does not hide the other and
  // SetActiveLockIcon has to switch both.
  const Ref<Lock> lock = Lock::Create(button->Owner()->Parent(), button->Owner()->position, LockType::Villa);
  lock->FieldMaskVilla(kGreyLockOrder);
  for (const char* part : {"body", "body/handle"}) lock->Owner()->Get<SpriteRenderer>(part)->color.a = kGreyLockAlpha;
  // The button's id is the index here and in tGARBAGE_BONE, so it must lie within 0 to kSpaces -
  // 1.
  locks[button->id] = lock;
}

void VillaManager::SetActiveLockIcon(bool on) {
  const Ref<VillaManager> villa = Current();
  if (!villa) return;
  for (const Ref<ButtonObject>& button : villa->lock_buttons) {
    button->Owner()->SetActive(on);
    // The price label is hidden whether the padlocks go on or off; PushDenyKey brings it back.
    button->Owner()->Child("../dust_label")->SetActive(false);
    if (const Ref<Lock> grey = villa->locks[button->id]) grey->Owner()->SetActive(on);
  }
}

bool VillaManager::PushDenyKey(Ref<ButtonObject> button) {
  // The entry is empty for the button whose turn it is, because SetVillaSpace returns before it
  // would make a grey padlock.
  const Ref<Lock> grey = Current()->locks[button->id];
  if (!grey) return false;
  grey->Deny();
  const Ref<Object> label = button->Owner()->Child("../dust_label");
  label->SetActive(true);
  // A button with id 4 shows "300".
  label->Get<TextRenderer>("tag/text")->text = std::to_string(tGARBAGE_BONE[button->id]);
  label->Get<ClipPlayer>()->Play("BonePriceLabel");
  return true;
}

void VillaManager::SetActiveCurrentFuniture() {
  // This counts on unlock_space having gone up already: at 3, the space just paid for is number 2.
  const int paid = OpenSpaces() - 1;
  // The pool's pile went with the seventh payment, so there is nothing left to hide for the
  // eighth.
  if (paid == kPool) return;
  Current()->Pile(paid)->Owner()->SetActive(false);
  if (IsHouseComplete()) Current()->Pile(kPool)->Owner()->SetActive(false);
}

void VillaManager::SetReload() { Current()->StartRoutine(Current()->Reload()); }

Routine VillaManager::Reload() {
  co_await WaitSeconds{kBeforeBark};
  Sound::PlaySe(SeType::Dog);
  co_await WaitSeconds{kAfterBark};
  Data::Save();
  Sound::SetBgmNormal();
  Sound::PlayBgm(BgmType::Loading, false);
  UI::Finished();
  Sound::ResetSetting();
  Loading::Next(Loading::Scene::Villa, -1, -1);
}

Ref<Territory> VillaManager::GetDefaultTerritory() { return GetTerritory(TerritoryType::VillaHouse); }

void VillaManager::RestoreDogs() {
  // CreateDog draws from this list, so it has to be filled before the first dog is made.
  for (const auto& [where, count] : kLots) unused.insert(unused.end(), count, where);
  main_dog = CreateDog(data->main_id);
  main_dog->Owner()->name.insert(0, "main_");
  for (const int id : data->villa_data.visit_list) {
    // The main dog may also be on the visit list; skipping it here keeps it from getting a second
    // figure.
    if (id != data->main_id) dogs.push_back(CreateDog(id));
  }
}

Ref<Territory> VillaManager::DrawTerritory() {
  // Until the house is complete every dog stays in it, and so do those that come once the lots are
  // used up.
  if (!IsHouseComplete() || unused.empty()) return GetDefaultTerritory();
  const TerritoryType drawn = unused[Random::Range(0, unused.Count())];
  unused.Remove(drawn);
  return GetTerritory(drawn);
}

// The figure is not put in any list here; RestoreDogs and VillaInDogs do that themselves.
Ref<Character> VillaManager::CreateDog(int id) {
  const Ref<Character> dog = Character::Create<CharacterVilla>(this, CharacterType::Dog, id, data->worker[id].clothes);
  dog->SetTerritory(DrawTerritory());
  dog->SetGraphics();
  SetFirstPos(dog);
  data->SetWorkPlace(id, Place::VILLA_AREA);
  return dog;
}

void VillaManager::SetAppearRoute(Ref<Character> dog) {
  dog->SetPurposePos(Purpose::Wagon);
  dog->SetPurpose(Purpose::Villa, -1, true);
}

// A dog that is still on its way out turns round.
Ref<Character> VillaManager::VillaInDogs(int id) {
  // Reusing the figure keeps one dog from being on the scene twice.
  if (const Ref<Character> leaving = _getCharacter(CharacterType::Dog, id)) {
    leaving->SetPurpose(Purpose::Villa, -1, true);
    return leaving;
  }
  const Ref<Character> dog = CreateDog(id);
  dogs.push_back(dog);
  SetAppearRoute(dog);
  return dog;
}

}  // namespace kobalune

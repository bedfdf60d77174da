/*
 * Runs the flyer street: passers-by appear on a timer, walk to a gate and are offered a flyer by
 * the player's tap or by a staff dog. Both ways meet in PostFlyer, which tries to book a customer
 * slot and then lets the passer accept or refuse. The booking is stored and saved at once, but the
 * customer's figure enters the play scene only when the passer leaves, through ArriveAtGate or
 * Close. Until then the passer's slot is the link between the two.
 */
#include "game/kitchen/field_flyer.h"

#include "game/characters/character.h"
#include "game/characters/feels.h"
#include "game/data/data.h"
#include "game/scene/sound.h"
#include "game/scene/territory.h"
#include "game/staff/customer_manager.h"
#include "game/staff/item_type.h"
#include "game/staff/parttime_manager.h"
#include "game/ui/common.h"
#include "game/ui/tutorial.h"
#include "game/ui/ui.h"
#include "game/ui/ui_crepe_customer.h"

namespace kobalune {
namespace {

// Seconds from one passer-by to the next.
constexpr float kAppearMin = 2.2F;
constexpr float kAppearMax = 4.8F;

constexpr Vec2 kPortraitPos{0.09F, -0.44F};
constexpr Vec2 kRefusalPos{0.1F, 0.25F};
constexpr float kRefusalSeconds = 3;

// Until the first crepe is sold, one customer at a time is enough.
bool CanPassFlyer(int area) {
  return Tutorial::IsAchieved(MissionCategory::SalesCrepe, 0) || CustomerManager::CountCustomer(area) == 0;
}

void FailurePass(Ref<Character> passer) {
  const Ref<Feels> refusal = Feels::Create(passer->Owner());
  refusal->SetBad();
  refusal->FieldMask();
  refusal->SetExpires(kRefusalSeconds);
  refusal->SetPosition(kRefusalPos);
  refusal->SetOrderInLayer(passer->m->last_order_in_layer + 100);
  UI::SetUICrepeCustomerOver();
  Sound::PlaySe(SeType::Beep);
}

void CountOnScreen(Ref<Manager> scene, int slot) {
  const Ref<UICrepeCustomer> counter = UI::GetUICustomer();
  // Without a counter on the screen nothing is shown or counted here, but AcceptFlyer has already
  // stored the booking.
  if (!counter) return;
  const Ref<CharacterArea> portrait =
      CharacterArea::CreateCustomer(CharacterArea::Type::Popup, scene, counter->Owner(), slot, PortraitType::Status);
  portrait->SetPosition(kPortraitPos);
  portrait->SetRemoveTimer(1);
  UI::AddCustomerCount(scene->area);
}

}  // namespace

KOBALUNE_COMPONENT(FieldFlyer);

void FieldFlyer::Init(Ref<Manager> host) {
  Field::Init(host);
  SetCancelTouchEvent({this, [] { UI::CancelWorkButton(WorkType::Flyer); }});
  Sound::PlayBgm(area, true);
  Sound::SetBgmSmall();
}

void FieldFlyer::Post() {
  // The main dog is entered before MakeWorkers adds the staff, which keeps it first in the list.
  workers.push_back({main_dog});
  main_dog->FieldMask();
  main_dog->SetTerritory(GetDefaultTerritory());
  main_dog->AddItemWithMask(ItemType::Flyers);
  main_dog->SetPurposePos(Purpose::Flyers);
  main_dog->SetPurpose(Purpose::AnonymousEnter);

  MakeWorkers();
  appear_timer = Random::Range(kAppearMin, kAppearMax);
  for (int count = Random::Range(1, 4); count > 0; --count) CreatePasser(true);
  if (area == Area::SPA) PinBackdrop();
}

// Keeps the two sides of the backdrop at the edges of the screen.
void FieldFlyer::PinBackdrop() {
  const Ref<Object> backdrop = GetTerritory(TerritoryType::Customer)->GetBg();
  // Close needs the stored pins to take them off again. A backdrop without one of the two parts
  // goes unpinned on that side.
  if (const Ref<Object> left = backdrop->Find("L")) fix_pos.push_back(SetFixUI(0, left));
  if (const Ref<Object> right = backdrop->Find("R")) fix_pos.push_back(SetFixUI(1, right));
}

Ref<Territory> FieldFlyer::GetDefaultTerritory() { return GetTerritory(TerritoryType::FieldOutside); }

void FieldFlyer::Update() {
  FieldUpdate();
  // While the screen closes, no passer-by is added and no dog gets an errand, though FieldUpdate
  // still runs.
  if (state == State::Close || state == State::None) return;
  UpdatePassers();
  UpdateWorkers();
  // The purpose is renewed on each update until the dog is in the flyer territory, which also
  // brings it back if it gets out.
  if (main_dog->GetTerritory() != GetTerritory(TerritoryType::Flyer)) main_dog->SetPurpose(Purpose::AnonymousEnter);
}

void FieldFlyer::Close(bool immediate) {
  for (const FixUI::FixPos& pin : std::exchange(fix_pos, {})) FixUI::RemoveFixPos(pin);
  for (const WorkerInfo& worker : workers) {
    const Ref<Character> twin =
        worker.dog == main_dog ? m->main_dog : m->_getCharacter(CharacterType::Dog, worker.dog->id);
    if (twin) twin->AddItem(ItemType::Flyers);
    // The figure runs on while the frame closes, but its arrival would reach a screen that has gone.
    if (worker.state == WorkerInfo::eState::EXIT) SendTwinHome(worker.dog->id);
  }
  // The list is emptied as it is read, so an ArriveAtGate that comes later finds no passer and
  // cannot bring the same customer twice.
  for (const PasserInfo& passer : std::exchange(passers, {})) {
    passer.character->RemoveSpeech();
    CreateCustomer(passer);
  }
  Sound::PlayBgm(area, true);
  Sound::SetBgmNormal();
  Field::Close(immediate);
}

// The result points into the list, so don't keep it once passers are added or removed.
FieldFlyer::PasserInfo* FieldFlyer::SearchPasser(int passer_id) {
  for (PasserInfo& passer : passers) {
    if (passer.character->customer_id == passer_id) return &passer;
  }
  return nullptr;
}

void FieldFlyer::UpdatePassers() {
  appear_timer -= Time::kDelta;
  if (appear_timer > 0) return;
  if (passers.Count() < FLYER_CUSTOMER_MAX) CreatePasser(false);
  // The timer restarts even if the street is full, so a place that becomes free is filled when the
  // timer next runs out, not at once.
  appear_timer = Random::Range(kAppearMin, kAppearMax);
}

// Those who are there from the start stand about the middle; later ones come through a gate.
void FieldFlyer::CreatePasser(bool starting) {
  const CharacterType kind = CustomerManager::CreateCustomerType(area);
  const int look = CustomerManager::CreateCustomerTypeId(kind);
  const ClothesSet clothes = CustomerManager::CreateCustomerClothes(kind);
  const bool forwards = Random::Range(0, 10) % 2 == 0;
  const Purpose gate = forwards ? Purpose::FlyerGate_1 : Purpose::FlyerGate_2;

  // The number only counts up and is not given out again when a passer leaves, so a late event
  // cannot hit a newer passer.
  const Ref<Character> figure =
      _addCharacter(next_passer_id++, kind, look, clothes, starting ? Purpose::FlyerPoint : gate);
  figure->FieldMask();
  // Those at a gate keep their x and vary only in height.
  const float x = starting ? Random::Range(-0.6F, 0.6F) : 0;
  Nudge(figure, {x, Random::Range(-0.4F, 0.12F)});
  // One who came in by gate 1 makes for gate 2, and the other way round. A starting figure heads
  // for the gate that its drawn direction gives.
  figure->SetPurpose(forwards ? Purpose::FlyerGate_2 : Purpose::FlyerGate_1);
  passers.push_back({figure, clothes});
}

// Moves the figure if there is room.
void FieldFlyer::Nudge(Ref<Character> figure, Vec2 offset) {
  const Vec2 place = figure->Position() + offset;
  if (figure->AvailablePos(place)) figure->SetPosition(place);
}

void FieldFlyer::OnTouchCustomer(Ref<Character> character) {
  if (!IsImpossibleWork()) return;
  PasserInfo* passer = SearchPasser(character->customer_id);
  // Another figure could carry an equal number, so the figure itself has to match too.
  if (passer == nullptr || passer->character != character) return;
  // A second flyer would overwrite the slot and leave the first booking without a passer.
  if (passer->IsReceiver()) return Sound::PlaySe(SeType::Beep);
  Sound::PlaySe(SeType::Character_Touch);
  main_dog->SetPurpose(Purpose::None);
  PostFlyer(main_dog, *passer);
}

void FieldFlyer::PostFlyer(Ref<Character> dog, PasserInfo& passer) {
  dog->SetGreetingSpeech(true);
  // The dogs are released before the outcome is known, so after a refusal too they are free to
  // search again.
  RemoveTargetAll(passer.character->customer_id);
  // The slot stays -1 if no flyer may be passed now, and a -1 from ReservedCustomer counts the
  // same. Either way the passer refuses below.
  if (CanPassFlyer(area)) passer.slot = ParttimeManager::ReservedCustomer(area, dog->id);
  // A flyer handed over while the screen closes would book a customer whom nobody brings to the wagon.
  if (passer.IsReceiver() && !UI::IsOpenField(FieldType::Flyers)) {
    // The exchange gives the booked slot to the delete and leaves -1 behind: with slot 4, booking
    // 4 is deleted and the passer then takes the refusal branch.
    ParttimeManager::DeleteReservedCustomer(area, std::exchange(passer.slot, -1));
  }
  passer.IsReceiver() ? AcceptFlyer(dog, passer) : FailurePass(passer.character);
}

void FieldFlyer::AcceptFlyer(Ref<Character> dog, const PasserInfo& passer) {
  const Ref<Character> figure = passer.character;
  figure->AddItemWithMask(ItemType::Flyers);
  figure->SetGraphics();
  figure->SetThanksSpeech();
  data->SetCustomerType(area, passer.slot, figure->type);
  data->SetCustomerId(area, passer.slot, figure->id);
  data->SetCustomerClothes(area, passer.slot, passer.clothes);
  CountOnScreen(m, passer.slot);

  if (dog != main_dog) {
    // Only an accepted flyer costs a staff dog this; a refusal does not get here.
    data->AddCharacterSleepiness(dog->id, -CharacterData::SLEEPINESS_COST);
  } else if (data->SetMissionAchievement(MissionCategory::AttractCustomers, 0)) {
    Finger::IsFinger();
  }
  CustomerManager::SetTotalCustomer(1);
  // Saving comes last, so that the booking, the dog's cost and the mission progress all go into
  // it.
  Data::Save();
}

void FieldFlyer::ArriveAtGate(int passer_id) {
  const PasserInfo* passer = SearchPasser(passer_id);
  if (passer == nullptr) return;
  // The figure is copied because passer points into the list and is no good after RemoveIf. The
  // customer is created while the entry still exists, and the targets are removed before the
  // figure, since a chasing dog's route node is attached to it.
  const Ref<Character> figure = passer->character;
  CreateCustomer(*passer);
  RemoveTargetAll(passer_id);
  passers.RemoveIf([figure](const PasserInfo& other) { return other.character == figure; });
  RemoveCharacter(figure);
}

// One who has a flyer turns up in the play scene and heads for the queue.
void FieldFlyer::CreateCustomer(const PasserInfo& passer) {
  if (!passer.IsReceiver()) return;
  // The slot is the one under which AcceptFlyer stored the same type, id and clothes, so figure
  // and booking agree.
  AddCharacter(passer.slot, passer.character->type, passer.character->id, passer.clothes, Purpose::CustomerEnter)
      ->SetPurpose(Purpose::CrepeWait);
}

}  // namespace kobalune

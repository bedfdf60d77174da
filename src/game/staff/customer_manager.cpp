#include "game/staff/customer_manager.h"

#include "game/characters/character.h"
#include "game/characters/clothes.h"
#include "game/data/utils.h"
#include "game/kitchen/field_cooking.h"
#include "game/scene/queue_line.h"
#include "game/staff/roster.h"
#include "game/ui/ui.h"

namespace kobalune {

KOBALUNE_COMPONENT(CustomerManager);

using roster::Wagon;

namespace {

using CM = CustomerManager;

// The turns that a state lasts off screen.
constexpr int kTurnsToQueue = 6;
constexpr int kTurnsToCounter = 3;
constexpr int kTurnsEating = 5;
constexpr int kScatterTries = 10;
// A customer this near its spot in the line is there.
constexpr float kAtSpot = 0.03F;
constexpr float kUntilCalled = -1;

constexpr Array<CharacterType, 6> kKinds = {CharacterType::Rabbit, CharacterType::Frog, CharacterType::Pig,
                                            CharacterType::Sheep,  CharacterType::Cow,  CharacterType::Giraffe};
constexpr Array<int, Area::MAX> kKindsInArea = {4, 6, 6, 6, 4};

bool IsLastTurn(CustomerData& customer) { return --customer.turn_count <= 0; }

void Begin(int area, int slot, CustomerState state, int turns) {
  Data::instance->SetState(area, slot, state);
  Data::instance->ResetCustomerActionCount(area, slot, turns);
}

void Arrive(int area, int slot) {
  Data::instance->SetState(area, slot, CM::Arrived(CM::GetCustomer(area, slot).state));
}

void Dismiss(int area, int slot) {
  Data::instance->DeleteEatingCustomer(area, slot);
  Data::instance->ClearCustomerData(area, slot);
}

void Send(int slot, Purpose purpose) {
  if (const Ref<Character> figure = Manager::GetCharacter(slot)) figure->SetPurpose(purpose);
}

Ref<Character> MakeFigure(int area, int slot, Purpose place) {
  const CustomerData& customer = CM::GetCustomer(area, slot);
  return Manager::AddCharacter(slot, customer.type, customer.id, customer.clothes, place);
}

void SendToCounter(int area, int slot) {
  const Ref<FieldCooking> kitchen = roster::KitchenIn(area);
  if (!kitchen) return Send(slot, CM::GetPurposeFromPlateID(CM::CounterOf(CM::GetCustomer(area, slot).state)));
  if (kitchen->SearchCustomer(slot) == nullptr) kitchen->GoOrder(slot);
}

int FirstFreeCounter(const StoreData& wagon) {
  int counter = 0;
  const auto is_there = [&](int slot) { return CM::CounterOf(wagon.customers[slot].state) == counter; };
  while (std::any_of(wagon.order_customer.begin(), wagon.order_customer.end(), is_there)) ++counter;
  return counter;
}

void StepUp(int area, int slot) {
  Data& data = *Data::instance;
  const int counter = FirstFreeCounter(Wagon(area));
  Begin(area, slot, static_cast<CustomerState>(ToInt(CustomerState::GO_PURCHASE_1) + counter), kTurnsToCounter);
  data.SetWaitKitchen(area, slot, counter);
  data.AddOrderCustomer(area, slot);
  data.DeleteWaitCustomer(area, slot);
}

void EatingTurn(int area, int slot) {
  if (!roster::IsShown(area) && IsLastTurn(CM::GetCustomer(area, slot))) Dismiss(area, slot);
}

void CounterTurn(int area, int slot) {
  CustomerData& customer = CM::GetCustomer(area, slot);
  if (CM::IsWaitPurchase(customer.state)) return;
  if (roster::IsShown(area)) return SendToCounter(area, slot);
  if (!IsLastTurn(customer)) return;
  Arrive(area, slot);
  CM::SetOrder(area, slot);
}

Vec2 SpotInLine(int area, int slot) {
  return QueueLine::instance->Spot(*Manager::instance, Wagon(area).wait_customer.IndexOf(slot));
}

// A waiting customer walks to its spot in the line, or else strolls, and stays there until the line moves on.
void KeepInLine(int area, int slot) {
  const Ref<Character> figure = Manager::GetCharacter(slot);
  if (!figure || !QueueLine::instance) return Send(slot, Purpose::None);
  const bool is_free = figure->state == CharacterState::Stay || figure->state == CharacterState::Move;
  const Purpose errand = figure->GetPurpose();
  if (!is_free || (errand != Purpose::None && errand != Purpose::CrepeWait)) return;
  const Vec2 spot = SpotInLine(area, slot);
  if (!figure->AvailablePos(spot)) return Send(slot, Purpose::None);
  if (Distance(figure->NextStand(), spot) > kAtSpot) {
    if (errand != Purpose::None) figure->SetPurpose(Purpose::None);
    return figure->SetStateMove(spot);
  }
  if (figure->state == CharacterState::Stay && figure->expire_time != kUntilCalled) {
    figure->SetStateStay(Pose::Stay_1, Dir::Down, kUntilCalled);
  }
}

void QueueTurn(int area, int slot) {
  CustomerData& customer = CM::GetCustomer(area, slot);
  const bool shown = roster::IsShown(area);
  if (customer.state == CustomerState::GO_PROCESSION) {
    if (shown) return Send(slot, Purpose::CrepeWait);
    if (IsLastTurn(customer)) Arrive(area, slot);
  } else if (CM::CountOrderCustomer(area) < StoreData::ORDER_MAX) {
    StepUp(area, slot);
    if (shown) SendToCounter(area, slot);
  } else if (shown) {
    KeepInLine(area, slot);
  }
}

void RestoreAtCounter(int area, int slot) {
  Arrive(area, slot);
  const int counter = CM::CounterOf(CM::GetCustomer(area, slot).state);
  Data::instance->SetWaitKitchen(area, slot, counter);
  MakeFigure(area, slot, CM::GetPurposeFromPlateID(counter))->SetState(CharacterState::CrepeBuy);
  CM::SetOrder(area, slot);
}

void RestoreInQueue(int area, int slot) {
  Arrive(area, slot);
  const Ref<Character> figure = MakeFigure(area, slot, Purpose::CrepeWait);
  Vec2 spot;
  if (QueueLine::instance) {
    spot = SpotInLine(area, slot);
    if (figure->AvailablePos(spot)) figure->SetPosition(spot);
  } else if (figure->GetRoomyPoint(kScatterTries, spot)) {
    figure->SetPosition(spot);
  }
}

}  // namespace

Ref<CustomerManager> CustomerManager::Init(Ref<Manager> /*m*/) {
  if (!instance) {
    instance = Utils::Load<CustomerManager>("Prefab/Data/CustomerManager", nullptr);
    instance->Owner()->KeepAcrossScenes();
  }
  return instance;
}

void CustomerManager::Update() {
  if (roster::IsClockRunning() && roster::IsSceneSettled() && roster::IsDue(update_count, 1)) CheckCustomerReg();
}

void CustomerManager::CheckCustomerReg() {
  for (int area = 0; area < Area::MAX; ++area) {
    if (!roster::IsWorking(area)) continue;
    const StoreData& wagon = Wagon(area);
    for (const int slot : wagon.eating_customer.Copy()) EatingTurn(area, slot);
    for (const int slot : wagon.order_customer.Copy()) CounterTurn(area, slot);
    for (const int slot : wagon.wait_customer.Copy()) QueueTurn(area, slot);
  }
}

void CustomerManager::RestoreCustomerFromList() {
  const int area = Data::instance->main_area;
  const StoreData& wagon = Wagon(area);
  for (const int slot : wagon.eating_customer.Copy()) Dismiss(area, slot);
  for (const int slot : wagon.order_customer) RestoreAtCounter(area, slot);
  for (const int slot : wagon.wait_customer) RestoreInQueue(area, slot);
  UI::SetCustomerCount(area, CountCustomer(area));
}

int CustomerManager::CreateCustomerId(int area) {
  for (int slot = 0; slot < StoreData::CUSTOMER_MAX; ++slot) {
    if (GetCustomer(area, slot).state == CustomerState::NONE) return slot;
  }
  return -1;
}

CharacterType CustomerManager::CreateCustomerType(int area) { return DrawCustomerType(kKindsInArea[area]); }

CharacterType CustomerManager::DrawCustomerType(int kinds) { return kKinds[Random::Range(0, kinds)]; }

int CustomerManager::CreateCustomerTypeId(CharacterType type) {
  return Random::Range(0, type == CharacterType::Dog ? Character::DOG_MAX : Character::kLooksPerKind);
}

ClothesSet CustomerManager::CreateCustomerClothes(CharacterType /*type*/) {
  return {ClothesType::Tops, ClothesTops::Create()};
}

void CustomerManager::CreateCustomer(int area, int slot) {
  const CharacterType type = CreateCustomerType(area);
  Data::instance->SetCustomerType(area, slot, type);
  Data::instance->SetCustomerId(area, slot, CreateCustomerTypeId(type));
  Data::instance->SetCustomerClothes(area, slot, CreateCustomerClothes(type));
}

void CustomerManager::ReservedCustomer(int area, int slot) {
  Begin(area, slot, CustomerState::GO_PROCESSION, kTurnsToQueue);
  Data::instance->AddWaitCustomer(area, slot);
}

void CustomerManager::DeleteReservedCustomer(int area, int slot) {
  Data::instance->ClearCustomerData(area, slot);
  Data::instance->DeleteWaitCustomer(area, slot);
}

void CustomerManager::AddCustomer(int area, int slot) {
  ReservedCustomer(area, slot);
  if (roster::IsShown(area)) {
    MakeFigure(area, slot, Purpose::CustomerEnter)->SetPurpose(Purpose::CrepeWait);
    UI::AddCustomerCount(area);
  }
  SetTotalCustomer(1);
}

void CustomerManager::SetTotalCustomer(int count) {
  Data& data = *Data::instance;
  data.SetTotalCustomer(count);
  roster::ReportMilestone(MissionCategory::Customers, MissionData::CustomersValues.items, data.total_customer);
}

void CustomerManager::AddEating(int area, int slot, OrderKind kind, bool liked) {
  const bool shown = roster::IsShown(area);
  Begin(area, slot, CustomerState::EATING, kTurnsEating);
  if (Wagon(area).eating_customer.Count() >= StoreData::EATING_MAX) {
    const int oldest = Wagon(area).eating_customer.front();
    Dismiss(area, oldest);
    if (shown) Manager::instance->RemoveCustomer(oldest);
  }
  Data::instance->AddEatingCustomer(area, slot);
  if (!shown) return;
  if (const Ref<Character> figure = Manager::GetCharacter(slot)) figure->CatchCrepe(kind, liked);
  UI::DelCustomerCount(area);
}

CustomerData& CustomerManager::GetCustomer(int area, int slot) { return Wagon(area).customers[slot]; }

int CustomerManager::GetCustomerWaitKitchenId(int area, int slot) {
  for (int counter = 0; counter < StoreData::PLATE_MAX && slot != -1; ++counter) {
    if (Wagon(area).plates[counter].wait_chara == slot) return counter;
  }
  return -1;
}

Purpose CustomerManager::GetPurposeFromPlateID(int counter) {
  if (counter == 0) return Purpose::CrepeBuy_1;
  return counter == 1 ? Purpose::CrepeBuy_2 : Purpose::CrepeBuy_3;
}

int CustomerManager::CounterOf(CustomerState state) {
  if (state < CustomerState::GO_PURCHASE_1 || state > CustomerState::WAIT_PURCHASE_3) return -1;
  return (ToInt(state) - ToInt(CustomerState::GO_PURCHASE_1)) % StoreData::ORDER_MAX;
}

bool CustomerManager::IsWaitPurchase(CustomerState state) {
  return state >= CustomerState::WAIT_PURCHASE_1 && state <= CustomerState::WAIT_PURCHASE_3;
}

CustomerState CustomerManager::Arrived(CustomerState state) {
  if (state == CustomerState::GO_PROCESSION) return CustomerState::WAIT_PROCESSION;
  const int counter = CounterOf(state);
  return counter == -1 ? state : static_cast<CustomerState>(ToInt(CustomerState::WAIT_PURCHASE_1) + counter);
}

bool CustomerManager::CheckWaitCustomerMax(int area) { return CountWaitCustomer(area) >= StoreData::WAITING_MAX; }

int CustomerManager::CountWaitCustomer(int area) { return Wagon(area).wait_customer.Count(); }

int CustomerManager::CountOrderCustomer(int area) { return Wagon(area).order_customer.Count(); }

}  // namespace kobalune

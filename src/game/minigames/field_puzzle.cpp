/*
 * Fills the pavement under the board with the main dog and with customers who walk in, take a seat
 * and wish for one kind of piece. A customer's mode goes from IN to RESERVE once a run is promised
 * to them, and to OUT when the crepe arrives. One who is OUT stays in customer_list until
 * ReplaceCustomer takes them out and draws the next, so the list is refilled one for one.
 */
#include "game/minigames/field_puzzle.h"

#include "game/characters/clothes.h"
#include "game/characters/feels.h"
#include "game/data/data.h"
#include "game/minigames/puzzle_grid.h"
#include "game/scene/sound.h"
#include "game/scene/territory.h"
#include "game/scene/touch_event.h"
#include "game/staff/customer_manager.h"
#include "game/staff/item.h"

namespace kobalune {
namespace {

constexpr Vec2 kSmilePos{0.1F, 0.25F};
constexpr Vec2 kWishPos{-0.06F, 0.3F};
constexpr int kIconOrder = 700;

// How many of the customers' kinds come to the cart in each place.
constexpr Array<int, Area::MAX> kKindsAtTheCart = {4, 6, 6, 4, 4};

constexpr Purpose kSeats[] = {Purpose::PuzzleCustomerWait_1, Purpose::PuzzleCustomerWait_2,
                              Purpose::PuzzleCustomerWait_3};
// Indexed by PanelType, so the order must follow that enum. IGNORE is -1 and has no entry.
constexpr EnumArray<PanelType, FeelsType> kWishes = {{{FeelsType::Strawberry, FeelsType::Banana, FeelsType::Grape,
                                                       FeelsType::Fish, FeelsType::Mushroom, FeelsType::Orange}}};

// The pavement is too narrow to step aside on, so figures pass one another; nor can they be touched.
void MakeIntangible(Ref<Character> figure) {
  for (const Ref<BoxCollider>& collider : figure->Owner()->Gather<BoxCollider>()) collider->enabled = false;
}

// Destroys the old icon first, so a customer shows either the wish or the smile.
Ref<Feels> MakeFeel(CharacterPuzzle& customer) {
  if (customer.icon) customer.icon->Destroy();
  customer.icon = Feels::Create(customer.Owner());
  customer.icon->FieldMask();
  // Seats have different numbers, so the icons of two seated customers lie at least 10 orders
  // apart. The seat must therefore be set before this call.
  customer.icon->SetOrderInLayer(kIconOrder + 10 * ToInt(customer.seat));
  return customer.icon;
}

}  // namespace

KOBALUNE_COMPONENT(FieldPuzzle);

void FieldPuzzle::Init(Ref<Manager> host) {
  SetProperty(host);
  scene_type = SceneType::Puzzle;
  SetTerritory();
  main_dog =
      Character::Create(Ref<Manager>(this), CharacterType::Dog, data->main_id, data->worker[data->main_id].clothes);
  Place(main_dog, TerritoryType::Background, Purpose::Sleep);
}

// Puts a figure at a node at once and standing still. Callers that want it to go somewhere give it
// a purpose afterwards.
void FieldPuzzle::Place(Ref<Character> figure, TerritoryType where, Purpose at) {
  figure->SetTerritory(GetTerritory(where));
  figure->SetSafetyTerritory(GetTerritory(where));
  figure->SetPosition(figure->GetNodePos(at));
  figure->SetStateStay(Pose::Stay_1, Dir::Down, -1);
  figure->FieldCookingMask();
  MakeIntangible(figure);
}

// The loop at the end only tops the list up, so customers who are already in it are kept.
void FieldPuzzle::Open() {
  main_dog->AddItem(ItemType::Cart)->FieldCookingMask();
  Place(main_dog, TerritoryType::Background, Purpose::PuzzleMainEnter);
  main_dog->SetPurpose(Purpose::PuzzleWagon);
  while (customer_list.Count() < CUSTOMER_MAX) SetPuzzleCustomer();
}

void FieldPuzzle::Shut() {
  for (const Ref<CharacterPuzzle>& customer : customer_list) {
    customer->SetStateStay(Pose::Stay_1, Dir::Down, -1);
    if (customer->icon) customer->icon->Destroy();
  }
}

void FieldPuzzle::SetPuzzleCustomer() {
  // A main_area below zero is read as the first area: -1 becomes 0 and gives 4 kinds.
  const CharacterType kind = CustomerManager::DrawCustomerType(kKindsAtTheCart[std::max(data->main_area, 0)]);
  const int look = CustomerManager::CreateCustomerTypeId(kind);
  ClothesSet outfit;
  outfit.tops = ClothesTops::Create();
  const Ref<CharacterPuzzle> customer = Character::Create<CharacterPuzzle>(Ref<Manager>(this), kind, look, outfit);
  customer->request_food = PuzzleGrid::DrawKind();
  // Chosen before the icon is made and before the customer is sent off, as both use the seat.
  customer->seat = FreeSeat();
  customer_list.push_back(customer);
  Place(customer, TerritoryType::Customer, Purpose::PuzzleCustomerEnter);
  customer->SetPurpose(customer->seat);

  const Ref<Feels> wish = MakeFeel(*customer);
  wish->SetPuzzleHarvest(kWishes[customer->request_food]);
  wish->SetBalloon(Feels::BalloonType::Simple);
  wish->SetPosition(kWishPos);
}

// A seat is free again as soon as its customer is OUT, even while they are still in the list. The
// result is used without a check for the end, so one seat must be free: both callers leave at most
// two customers in the list for three seats.
Purpose FieldPuzzle::FreeSeat() const {
  return *std::find_if(std::begin(kSeats), std::end(kSeats), [this](Purpose seat) {
    return std::none_of(customer_list.begin(), customer_list.end(), [seat](const Ref<CharacterPuzzle>& customer) {
      return customer->seat == seat && customer->mode != CharacterPuzzle::eMode::OUT;
    });
  });
}

Ref<CharacterPuzzle> FieldPuzzle::Reserve(PanelType kind) {
  for (const Ref<CharacterPuzzle>& customer : customer_list) {
    if (customer->mode != CharacterPuzzle::eMode::IN || customer->request_food != kind) continue;
    // Marked at once, so that a second run of the same kind goes to the next such customer, or to
    // none.
    customer->mode = CharacterPuzzle::eMode::RESERVE;
    return customer;
  }
  return nullptr;
}

void FieldPuzzle::CatchCrepeCustomer(Ref<CharacterPuzzle> customer) {
  Sound::PlaySe(SeType::CatchFood);
  const Ref<Item> crepe = customer->AddItem(ItemType::Crepe);
  // The cast goes by number, so the two enums must keep the same order.
  crepe->SetCrepeTypePuzzle(static_cast<FoodType>(customer->request_food));
  crepe->FieldCookingMask();
  const Ref<Feels> smile = MakeFeel(*customer);
  smile->SetSmile();
  smile->SetPosition(kSmilePos);
  // From here on FreeSeat gives this seat away again.
  customer->mode = CharacterPuzzle::eMode::OUT;
  customer->SetPurpose(Purpose::PuzzleCustomerEnter, -1, true);
  customer->SetGraphics();
}

void FieldPuzzle::ReplaceCustomer(Ref<CharacterPuzzle> customer) {
  // Taken out before the next one is drawn, which keeps the list at three and leaves FreeSeat a
  // seat to find.
  customer_list.Remove(customer);
  RemoveCharacter(customer);
  SetPuzzleCustomer();
}

}  // namespace kobalune

/*
 * Plays the wagon of area 3, where staff bathe in one hall and customers eat in a hot spring that
 * has to be opened with bones. Who is where is read from the character lists of the territories:
 * ShopSpa stands for the dogs' hall, Spa for the customers' spring. Each test fills in its save
 * before Play starts the game, and the script then acts as the player and waits for a state within
 * a time limit.
 */
#include "game/scene/territory.h"
#include "game/scene/touch_manager.h"
#include "support/furnishing.h"
#include "support/staff.h"

namespace kobalune {
namespace {

// Both the dog and the customer are dropped here, so the different outcomes come from who is
// dropped and not from where.
constexpr Vec2 kInBath{0.56F, 0.95F};

class Spa : public Playthrough {
 protected:
  Spa() {
    options.settings = VeteranSave();
    options.settings["WAGON_REG_3"] = 1;
    options.settings["MAIN_AREA"] = 3;
  }
};

// The list is the territory's own and not a copy, so it changes as figures come and go while the
// game steps.
const List<Ref<Character>>& FiguresIn(TerritoryType type) { return Manager::instance->GetTerritory(type)->characters; }

// A customer who eats there.
Ref<Character> DinerIn(TerritoryType type) {
  for (const Ref<Character>& figure : FiguresIn(type)) {
    if (figure->state == CharacterState::CrepeEating) return figure;
  }
  // An empty reference counts as false, so ASSERT_SOON can wait on the call itself.
  return nullptr;
}

TEST_F(Spa, TakesNoTapUntilItsShowHasEnded) {
  Play([](Player& player) {
    ASSERT_SOON(player, player.Scene() == "wagon_3", 10);
    ASSERT_TRUE(IsArrivalShowRunning());
    // The show may end during a Wait, so the loop asks again before each look at the touchables.
    while (IsArrivalShowRunning()) {
      ASSERT_TRUE(player.Touchables().empty());
      player.Wait(0.25);
    }
    player.Wait(0.5);
    EXPECT_FALSE(Manager::instance->Owner()->Child("Outside/Bg/store_roof")->IsActive());
    EXPECT_TRUE(player.FindButton("LockOnsen"));
  });
}

TEST_F(Spa, BonesOpenTheHotSpringAndCustomersEatInIt) {
  AddStaff(options.settings, 3, {1, 2, 3});
  options.settings["BONE"] = 2;
  // With 298 already given, the two bones in hand and two presses of OnsenPlusBone are enough to
  // open the spring.
  options.settings["ONSEN_BONE"] = 298;
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    // Somebody eating on the terrace shows that the spring is empty because it is locked, and not
    // for want of customers.
    ASSERT_SOON(player, DinerIn(TerritoryType::Terrace), 400);
    EXPECT_TRUE(FiguresIn(TerritoryType::Spa).empty());
    for (const char* button : {"LockOnsen", "OnsenPlusBone", "OnsenPlusBone"}) Press(player, button);
    EXPECT_EQ(player.GetInt("OPEN_ONSEN"), 1);
    EXPECT_FALSE(player.FindButton("LockOnsen"));

    ASSERT_SOON(player, DinerIn(TerritoryType::Spa), 600);
    // Kept in a variable, because DinerIn would no longer find this customer once it has left the
    // spring.
    const Ref<Character> bather = DinerIn(TerritoryType::Spa);
    EXPECT_TRUE(bather->IsFurnitureEvent());
    EXPECT_EQ(bather->GetPose(), Pose::SwimmingStay_1);
    ASSERT_SOON(player, bather->territory->type == TerritoryType::Outside, 60);
    EXPECT_FALSE(bather->HasItem(ItemType::Onsen));
  });
}

TEST_F(Spa, DirtyStaffShareThreeSeatsAndComeOutClean) {
  AddStaff(options.settings, 3, {1, 2, 3, 4});
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    const List<Ref<Character>>& staff = Manager::instance->dogs;
    // All the hired dogs become dirty at the same moment, so that they want the bath together.
    for (const Ref<Character>& dog : staff) dog->Record().status[WorkerStatus::CLEANLINESS] = 0;
    ASSERT_SOON(player, FiguresIn(TerritoryType::ShopSpa).Count() >= 2, 120);
    // Cleanliness above 0 is not enough, as a dog may still be bathing; its state and its item
    // must show that it has finished.
    const auto is_done = [](Ref<Character> dog) {
      return dog->Record().status[WorkerStatus::CLEANLINESS] > 0 && dog->state != CharacterState::Shower &&
             !dog->HasItem(ItemType::Onsen);
    };
    ASSERT_SOON(player, std::all_of(staff.begin(), staff.end(), is_done), 180);
    EXPECT_TRUE(FiguresIn(TerritoryType::ShopSpa).empty());
  });
}

TEST_F(Spa, TheBathHallTakesADroppedDogButNoCustomer) {
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    const Ref<Character> dog = Manager::instance->main_dog;
    CarryDogTo(player, kInBath);
    EXPECT_EQ(dog->state, CharacterState::Shower);
    EXPECT_TRUE(dog->HasItem(ItemType::Onsen));
    ASSERT_SOON(player, dog->territory->type == TerritoryType::Shop, 20);
    EXPECT_TRUE(dog->items.empty());

    // The flyer supplies a customer, who must have come within the player's reach before it can be
    // picked up.
    OpenStreet(player);
    HandOutFlyer(player);
    player.Wait(8);
    CloseScreen(player);
    const List<Ref<Character>>& customers = Manager::instance->customers;
    ASSERT_SOON(player, !customers.empty() && player.Reach(customers[0]->Owner()), 30);
    PickUp(player, customers[0]);
    ASSERT_EQ(customers[0]->state, CharacterState::Carry);
    for (int frame = 0; frame < 2; ++frame) player.Move(PixelOf(kInBath));
    player.Up();
    EXPECT_TRUE(FiguresIn(TerritoryType::ShopSpa).empty());
  });
}

}  // namespace
}  // namespace kobalune

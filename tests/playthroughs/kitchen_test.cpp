/*
 * Plays the kitchen screen through simulated touches and checks plates, payments, fridge stock and
 * the cooks' errands. Every test prepares options.settings first and then passes a script to Cook,
 * which starts the play, hands over the remembered orders and opens the kitchen. Results are read
 * mostly from the stored state, through Wagon() and Data::instance, while the kitchen's objects
 * give the places to touch. Some scripts write that state directly to reach a moment that touches
 * alone would reach slowly or not dependably.
 */
#include "game/characters/character.h"
#include "game/characters/feels.h"
#include "game/data/data.h"
#include "game/data/price.h"
#include "game/kitchen/crepe.h"
#include "game/kitchen/drink.h"
#include "game/kitchen/field_cooking.h"
#include "game/kitchen/fridge.h"
#include "game/kitchen/trash.h"
#include "game/scene/custom_text.h"
#include "game/scene/territory.h"
#include "game/staff/parttime_manager.h"
#include "game/ui/ui.h"
#include "game/ui/ui_coin.h"
#include "support/playthrough.h"
#include "support/stand.h"

namespace kobalune {
namespace {

// Indexes of fridge dishes, used both for the saved stock and for Wagon().fridge.dishes.
constexpr int kStrawberries = 0;
constexpr int kBananas = 1;

class Kitchen : public Playthrough {
 protected:
  Kitchen() {
    options.settings = TutorialDoneSave();
    StockFridge(options.settings, kStrawberries, FoodType::STRAWBERRY, 9);
    // One banana is enough for one crepe, so a single topping empties this dish. The tests of
    // payment, dragging and refusal rely on that.
    StockFridge(options.settings, kBananas, FoodType::BANANA, 1);
  }

  // Puts a customer at the counter in the save at once, but only remembers the wish, because
  // wishes are set on Data::instance in the running game. Call it before Cook. The list is not
  // cleared, so a second Cook in the same test would apply the same wishes again.
  void Order(int counter, FoodType food, DrinkType drink = DrinkType::None) {
    PutAtCounter(options.settings, counter);
    orders.push_back({counter, food, drink});
  }

  void Cook(const std::function<void(Player&, FieldCooking&)>& script) {
    Play([&](Player& player) {
      // The wishes below need a running game. A failed assertion here leaves only this lambda, so
      // the script is then skipped.
      ASSERT_SOON(player, Manager::IsRunning(), 10);
      for (const auto& [slot, food, drink] : orders) {
        Data::instance->SetRequestFood(0, slot, food);
        Data::instance->SetRequestDrink(0, slot, drink);
      }
      ASSERT_TRUE(WaitForWagon(player));
      script(player, *OpenKitchen(player));
    });
  }

 private:
  List<std::tuple<int, FoodType, DrinkType>> orders;
};

CrepeState OnPlate(int plate) { return Wagon().plates[plate].cook_crepe.state; }
int Coins() { return Data::instance->coin; }
// The number held by the coin display, which may trail Coins() for a while. Compare the two only
// after a wait.
int ShownCoins() { return UI::GetUICoin()->GetAbove<UICoin>()->coin; }

// Takes hold of something and moves it a little.
void PickUp(Player& player, Ref<Object> item) {
  // The finger stays down at the end, so the caller has to finish with Up. The start point is
  // taken before the touch, since the item may follow the finger.
  const Vec2 start = player.PointOn(item);
  player.Down(start);
  for (const float lift : {0.0F, 20.0F, 40.0F, 60.0F}) player.Move(start - Vec2(0, lift));
}

TEST_F(Kitchen, ACrepeBakesInFiveSecondsBurnsTwentyLaterAndThenOnlyTheTrashTakesIt) {
  Order(0, FoodType::STRAWBERRY);
  Cook([](Player& player, FieldCooking& kitchen) {
    const Ref<Object> crepe = kitchen.GetCrepes()[0]->Owner();
    const Vec2 home = crepe->position;
    player.Tap(crepe);
    // This topping comes while the crepe is still baking and must have no effect. The count of 9
    // further down covers this attempt too.
    Top(player, 0, kStrawberries);
    // Tap and Top take game time themselves, so the time already baked is subtracted. The checks
    // then fall at about 4.9, 5.1, 24.9 and 25.1 seconds after the start, just before and just
    // after each change.
    const double waited =
        static_cast<double>(Clock::Now() - Wagon().plates[0].cook_crepe.start_time) / Clock::kTicksPerSecond;
    player.Wait(4.9 - waited);
    EXPECT_EQ(OnPlate(0), CrepeState::BAKING);
    player.Wait(0.2);
    EXPECT_EQ(OnPlate(0), CrepeState::BAKED);
    player.Wait(19.8);
    EXPECT_EQ(OnPlate(0), CrepeState::BAKED);
    player.Wait(0.2);
    ASSERT_EQ(OnPlate(0), CrepeState::BURNT);

    // Neither a topping nor a sale may touch a burnt crepe: it slides back to its place, no
    // strawberry is used and nothing is paid.
    Top(player, 0, kStrawberries);
    Sell(player, 0, 0);
    player.Wait(0.2);
    EXPECT_EQ(OnPlate(0), CrepeState::BURNT);
    EXPECT_EQ(crepe->position, home);
    EXPECT_EQ(Wagon().fridge.dishes[kStrawberries].count, 9);
    EXPECT_EQ(Coins(), 0);

    kitchen.GetCrepes()[0]->DisableTrash();  // as the tutorial does
    player.Drag(crepe, player.PointOver(kitchen.GetTrash()->Owner()));
    EXPECT_EQ(OnPlate(0), CrepeState::NONE);
  });
}

TEST_F(Kitchen, AWishedToppingPaysTenAndAnotherFive) {
  Order(0, FoodType::STRAWBERRY);
  Order(2, FoodType::STRAWBERRY);
  Cook([](Player& player, FieldCooking& kitchen) {
    Bake(player, 0);
    Top(player, 0, kStrawberries);
    // Customers stand at counters 0 and 2 only, so a crepe dropped at 1 stays complete on its
    // plate and can be sold again.
    Sell(player, 0, 1);
    EXPECT_EQ(OnPlate(0), CrepeState::COMPLETE) << "nobody stands there";
    player.Wait(0.2);
    Sell(player, 0, 2);
    EXPECT_EQ(Coins(), 10);

    Bake(player, 1);
    Top(player, 1, kBananas);
    // The only banana is now on the crepe, so the dish has no food object left.
    EXPECT_FALSE(Fridge::instance->dishes[kBananas].food);
    // Customer 0 wished for strawberry and gets banana, which adds 5 to the 10 already earned.
    Sell(player, 1, 0);
    EXPECT_EQ(Coins(), 15);

    // Once the guests have left the kitchen, the display must have caught up and the first
    // customer must go on to eat outside.
    ASSERT_SOON(player, kitchen.guests.empty(), 10);
    EXPECT_EQ(ShownCoins(), 15);
    ASSERT_SOON(player, Manager::instance->_getCharacter(0)->state == CharacterState::CrepeEating, 30);
  });
}

TEST_F(Kitchen, TenSalesInARowEndWithTheCounterShowingTheCoins) {
  // Dish 2 holds a single strawberry for the first sale, so the run also passes through a dish
  // that becomes empty.
  StockFridge(options.settings, 2, FoodType::STRAWBERRY, 1);
  PutInQueue(options.settings, 12);
  Cook([](Player& player, FieldCooking& /*kitchen*/) {
    int earned = 0;
    for (int sale = 0; sale < 10; ++sale) {
      // Plate and counter share this index, which runs 0, 1, 2, 0 and so on.
      const int counter = sale % 3;
      Bake(player, counter);
      Top(player, counter, sale == 0 ? 2 : kStrawberries);
      // The wish has to be read before Sell, because a sale clears it. A queued customer may want
      // something else, and then strawberry brings 5 instead of 10.
      earned += Wagon().customers[WaitForCustomer(player, counter)].request_food == FoodType::STRAWBERRY ? 10 : 5;
      Sell(player, counter, counter);
      ASSERT_EQ(Coins(), earned) << "sale " << sale;
    }
    // Gives the display time to finish counting up after the last sale.
    player.Wait(4);
    EXPECT_EQ(player.GetInt("COIN"), earned);
    EXPECT_EQ(ShownCoins(), earned);
  });
}

TEST_F(Kitchen, ASetIsPaidByHalvesAndItsCustomerKeepsTheOpenWishAcrossClosing) {
  UnlockDispenser(options.settings, 0);
  Order(1, FoodType::STRAWBERRY, DrinkType::Cola);
  Cook([](Player& player, FieldCooking& kitchen) {
    player.Tap(kitchen.GetDrink()[1]->Owner());
    EXPECT_EQ(Wagon().drink[1].state, DrinkState::NONE) << "it is locked";
    player.Back();
    player.Wait(0.5);
    player.Tap(kitchen.GetDrink()[0]->Owner());
    // The dispenser is still pouring after 2.9 seconds. It finishes while the crepe is made, and
    // the cup is not dragged until the screen has been closed and reopened.
    player.Wait(2.9);
    EXPECT_EQ(Wagon().drink[0].state, DrinkState::POURING);

    Bake(player, 0);
    Top(player, 0, kStrawberries);
    Sell(player, 0, 1);
    // The crepe half is paid at once, though the drink is still owed.
    EXPECT_EQ(Coins(), 10);
    player.Wait(2.5);
    // With the crepe delivered, the customer must show one wish only, the cola.
    ASSERT_EQ(kitchen.SearchCustomer(1)->feel_list.Count(), 1);
    EXPECT_EQ(kitchen.SearchCustomer(1)->feel_list[0]->type, FeelsType::DrinkCola);

    CloseScreen(player);
    player.Wait(5);
    const Ref<FieldCooking> reopened = OpenKitchen(player);
    // Uses the reopened kitchen, since the objects of the closed one must not be touched any more.
    const auto drag_drink = [&](Vec2 to) { player.Drag(reopened->GetDrink()[0]->Owner(), to); };
    EXPECT_EQ(Wagon().customers[1].request_food, FoodType::NONE);

    // A reserved customer takes nothing from the player, so the coins stay at 10. Once the flag is
    // cleared, the same drag brings the missing 5.
    reopened->SearchCustomer(1)->reserve = true;  // as while a cook's gift is in the air
    drag_drink(player.PointOver(reopened->GetCustomers()[1]->Owner()));
    EXPECT_EQ(Coins(), 10);
    reopened->SearchCustomer(1)->reserve = false;
    player.Wait(0.2);
    drag_drink(player.PointOver(reopened->GetCustomers()[1]->Owner()));
    EXPECT_EQ(Coins(), 15);
    EXPECT_EQ(Wagon().drink[0].state, DrinkState::NONE);
    ASSERT_SOON(player, ShownCoins() == 15, 5);
  });
}

TEST_F(Kitchen, ClosingInTheMiddleOfADragFreesWhatWasHeld) {
  UnlockDispenser(options.settings, 0);
  Cook([](Player& player, FieldCooking& kitchen) {
    player.Tap(kitchen.GetDrink()[0]->Owner());
    Bake(player, 0);
    Top(player, 0, kStrawberries);

    // Lifts an item, closes the screen with the finger still down and only then releases it. The
    // claim must exist during the drag and be gone afterwards. It returns the reopened kitchen,
    // from which the next item has to be taken.
    const auto drop_by_closing = [&player](Ref<Object> item, const std::function<bool()>& is_claimed) {
      PickUp(player, item);
      EXPECT_TRUE(is_claimed());
      CloseScreen(player);
      player.Up();
      EXPECT_FALSE(is_claimed());
      return OpenKitchen(player);
    };
    Ref<FieldCooking> again =
        drop_by_closing(kitchen.GetCrepes()[0]->Owner(), [] { return Crepe::IsProtectDragCrepe(0); });
    again = drop_by_closing(again->GetDrink()[0]->Owner(), [] { return Drink::IsProtectDragDrink(0); });
    drop_by_closing(Fridge::instance->dishes[kBananas].food->Owner(),
                    [] { return Food::IsProtectDragFood(kBananas) || Wagon().fridge.dishes[kBananas].operate; });
    // The interrupted drag must not have used up the banana.
    EXPECT_EQ(Wagon().fridge.dishes[kBananas].count, 1);
  });
}

TEST_F(Kitchen, RefusedDragsAreIgnoredAsAWhole) {
  Order(0, FoodType::STRAWBERRY);
  Cook([](Player& player, FieldCooking& /*kitchen*/) {
    Bake(player, 0);
    Wagon().fridge.Del(0, kBananas);  // A cook has taken it, and the dish does not show that yet.
    Top(player, 0, kBananas);
    EXPECT_EQ(OnPlate(0), CrepeState::BAKED);

    Top(player, 0, kStrawberries);
    // Character 0 is now far too sleepy to serve, so the sale is refused although crepe and
    // customer match.
    Data::instance->AddCharacterSleepiness(0, -1000);
    Sell(player, 0, 0);
    EXPECT_EQ(OnPlate(0), CrepeState::COMPLETE);
    EXPECT_EQ(Coins(), 0);
  });
}

TEST_F(Kitchen, ThePriceBoardComesWithTheTownAndListsTheBasePrices) {
  Cook([](Player& player, FieldCooking& /*kitchen*/) { EXPECT_FALSE(player.FindButton("CookingPriceBoard")); });
  // This replaces the whole map, so the fixture's fridge stock and other values do not carry over
  // into the second play.
  options.settings = {{"WAGON_REG_1", 1}, {"MISSION_ACHIEVEMENT_7_0", 1}};
  Cook([](Player& player, FieldCooking& kitchen) {
    player.TapButton("CookingPriceBoard");
    const Ref<Object> front = kitchen.GetTerritory(TerritoryType::Frame)->Owner();
    List<int> listed;
    for (const Ref<CustomText>& price : front->Gather<CustomText>()) listed.push_back(std::stoi(price->Text()->text));
    // The board is compared in order: the crepe prices, then the drinks of dispenser 0 for each
    // area, then those of dispenser 1.
    List<int> expected(Price::BuyCrepePrice.begin(), Price::BuyCrepePrice.end());
    for (const int dispenser : {0, 1}) {
      for (int area = 0; area < Area::MAX; ++area)
        expected.push_back(Price::BuyDrinkPrice[DrinkData::GetDrinkType(area, dispenser)]);
    }
    EXPECT_EQ(listed, expected);

    // The same button closes the board again.
    player.TapButton("CookingPriceBoard");
    EXPECT_FALSE(front->Find("detail_price_board"));
  });
}

// The staff.

TEST_F(Kitchen, AHarvestThatLandsInAnEmptyDishCanBeUsedAtOnce) {
  HireFor(options.settings, 1, SkillType::FLYERS);
  Cook([](Player& player, FieldCooking& kitchen) {
    for (int i = 0; i < 2; ++i) Data::instance->AddBasket(1, FoodType::FISH);
    ParttimeManager::HarvestPassRefrigerator(0, 1);
    // A reference to the live dish, so the wait below sees its count change.
    const Fridge::Dishes& dish = Fridge::instance->dishes[2];
    // The fish are still on their way and do not count until they land.
    EXPECT_EQ(dish.count, 0);
    ASSERT_SOON(player, dish.count == 2, 2);

    // One of the two fish goes into the trash and the other onto the crepe, so the stock runs 2,
    // 1, 0 and the dish ends without food.
    player.Drag(dish.food->Owner(), player.PointOver(kitchen.GetTrash()->Owner()));
    EXPECT_EQ(player.GetInt("WAGON_FRIDGE_STOCK_0_2"), 1);
    Bake(player, 2);
    Top(player, 2, 2);
    EXPECT_EQ(Wagon().plates[2].cook_crepe.food_type, FoodType::FISH);
    EXPECT_FALSE(dish.food);
  });
}

TEST_F(Kitchen, CooksServeAWholeQueueInTheOpenKitchen) {
  StockFridge(options.settings, 2, FoodType::STRAWBERRY, 9);
  UnlockDispenser(options.settings, 0);
  UnlockDispenser(options.settings, 1);
  Order(0, FoodType::BANANA, DrinkType::Ginger);
  PutInQueue(options.settings, 8);
  for (const int id : {1, 2, 3}) HireFor(options.settings, id, SkillType::COOKING);
  Cook([](Player& player, FieldCooking& kitchen) {
    // Runs again and again during the wait, so it also checks each cook's position on the way. It
    // returns true after a failure as well, which ends the wait early instead of letting it run
    // for 240 seconds.
    const auto all_served = [&kitchen] {
      // One who is jostled off the floor never walks again.
      for (const FieldCooking::WorkerInfo& worker : kitchen.workers) {
        EXPECT_TRUE(worker.dog->AvailablePos(worker.dog->Position()));
      }
      return testing::Test::HasFailure() || (Wagon().wait_customer.empty() && Wagon().order_customer.empty());
    };
    ASSERT_TRUE(player.WaitUntil(all_served, 240));
    ASSERT_SOON(player, kitchen.workers.empty() && kitchen.guests.empty(), 40);
    // Nine customers come, one at the counter and eight from the queue. Their wishes differ, so
    // only a lower limit is checked.
    EXPECT_GE(Coins(), 9 * Price::UNLIKE_DRINK + 15);
    EXPECT_EQ(ShownCoins(), Coins());
    // The dishes on screen must agree with the stored stock once the cooks have stopped taking
    // from it.
    for (int dish = 0; dish < FridgeData::DishesMax; ++dish) {
      EXPECT_EQ(Fridge::instance->dishes[dish].count, Wagon().fridge.dishes[dish].count);
    }
    for (const Ref<Character>& twin : Manager::instance->dogs) EXPECT_TRUE(twin->IsEnabled());
  });
}

TEST_F(Kitchen, ACookTakesABurntCrepeToTheTrashEvenWhenCarriedOffOnTheWay) {
  Order(0, FoodType::STRAWBERRY, DrinkType::Milk);
  PutInQueue(options.settings, 3);
  HireFor(options.settings, 1, SkillType::COOKING, StaffState::COOKING);
  Cook([](Player& player, FieldCooking& kitchen) {
    ASSERT_SOON(player, !kitchen.workers.empty(), 20);
    // Sets the burnt state directly, which saves waiting 25 seconds for it.
    Wagon().plates[0].cook_crepe.SetState(CrepeState::BURNT);
    const Ref<Character> cook = kitchen.workers[0].dog;
    ASSERT_SOON(player, cook->HasItem(ItemType::BurntCrepe), 30);
    player.Drag(cook->Owner(), player.PointOver(cook->Owner()) + Vec2(60, 10));
    // Checking the position as well tells a delivery at the far side from an item merely lost when
    // the dog was lifted.
    ASSERT_SOON(player, !cook->HasItem(ItemType::BurntCrepe) && cook->Position().x > 0.4F, 15);
    ASSERT_SOON(player, cook->Record().state == StaffState::COOKING, 15);
  });
}

TEST_F(Kitchen, ACookEatsACrepeThatThePlayerHasMadeNeedlessAndGoesOnToTheDrinks) {
  UnlockDispenser(options.settings, 0);
  Order(2, FoodType::STRAWBERRY);
  HireFor(options.settings, 1, SkillType::COOKING, StaffState::COOKING);
  Cook([](Player& player, FieldCooking& kitchen) {
    ASSERT_SOON(player, !kitchen.workers.empty() && kitchen.workers[0].target_customer == 2, 40);
    // The added drink keeps the customer at the counter after the crepe and leaves the cook
    // something to do.
    Data::instance->SetRequestDrink(0, 2, DrinkType::Cola);
    Wagon().plates[1].cook_crepe = {{}, CrepeState::COMPLETE, FoodType::STRAWBERRY};
    // One step lets the kitchen show the crepe that was just written into the data, so that it can
    // be dragged.
    player.Step();
    Sell(player, 1, 2);
    ASSERT_EQ(Coins(), 10);
    ASSERT_SOON(player, Data::instance->worker[1].state == StaffState::CREPE_EATING, 8);
    // Eating the spare crepe earns nothing. The next 5 come from the cola.
    EXPECT_EQ(Coins(), 10);
    ASSERT_SOON(player, Coins() == 15, 40);
  });
}

TEST_F(Kitchen, ACookSentForACrepeThatNobodyWantsWaitsByThePlateForATaker) {
  UnlockDispenser(options.settings, 0);
  Order(0, FoodType::NONE, DrinkType::Cola);
  HireFor(options.settings, 1, SkillType::COOKING, StaffState::COOKING);
  Cook([](Player& player, FieldCooking& kitchen) {
    ASSERT_SOON(player, !kitchen.workers.empty() && kitchen.workers[0].dog->node, 40);
    const Ref<Character> cook = kitchen.workers[0].dog;
    // The order as the scheduler gives it, had the customer not just changed its mind.
    Wagon().plates[1].cook_crepe = {{}, CrepeState::COMPLETE, FoodType::STRAWBERRY};
    kitchen.TakeCompleteCrepe(cook->id, 1);
    player.Wait(2);
    // The customer wants only cola, so after two seconds the cook still holds its errand and the
    // crepe is still on the plate.
    EXPECT_EQ(cook->Record().state, StaffState::GIFT_CREPE);
    EXPECT_EQ(OnPlate(1), CrepeState::COMPLETE);

    Data::instance->SetRequestFood(0, 0, FoodType::STRAWBERRY);
    // At least 10, because the cola may have been paid for by then too.
    ASSERT_SOON(player, Coins() >= 10, 20);
    EXPECT_EQ(OnPlate(1), CrepeState::NONE);
  });
}

TEST_F(Kitchen, HalfAnOrderPaidInAnotherAreaShowsNoPaymentHere) {
  Order(0, FoodType::STRAWBERRY);
  Cook([](Player& player, FieldCooking& /*kitchen*/) {
    StoreData& town = Data::instance->store_data[Area::TOWN];
    // Builds an order in the town by hand: a waiting customer, its plate, a copy of the wagon
    // customer with its strawberry wish, and a drink on top.
    town.order_customer = {0};
    town.plates[0].wait_chara = 0;
    town.customers[0] = Wagon().customers[0];
    Data::instance->SetRequestDrink(Area::TOWN, 0, DrinkData::GetDrinkType(Area::TOWN, 0));
    ParttimeManager::GiftCrepeConfirmCustomer(Area::TOWN, 0, 1, 0, FoodType::STRAWBERRY);
    // The crepe half is booked as sales of the town. The display here must still read 0 after the
    // wait, long enough for a payment to have shown.
    EXPECT_EQ(town.stock_sales, 10);
    player.Wait(4);
    EXPECT_EQ(ShownCoins(), 0);
  });
}

TEST_F(Kitchen, ClosingGivesThreeCooksAPlateEachAndSendsTheFourthAway) {
  PutInQueue(options.settings, 12);
  for (const int id : {1, 2, 3, 4}) HireFor(options.settings, id, SkillType::COOKING);
  Cook([](Player& player, FieldCooking& kitchen) {
    ASSERT_SOON(player, kitchen.workers.Count() == 3, 60);
    // Only three cooks come in by themselves. Adding all four by hand gives a fourth entry in
    // workers, the one that must go without a plate.
    for (const int id : {1, 2, 3, 4}) Manager::AddCharacter(CharacterType::Dog, id, Purpose::Cooking);
    const int last = kitchen.workers[3].dog->id;
    player.Back();
    for (const PlateData& plate : Wagon().plates) {
      ASSERT_NE(plate.use_chara, -1);
      EXPECT_NE(plate.use_chara, last);
      EXPECT_EQ(Manager::instance->_getCharacter(CharacterType::Dog, plate.use_chara)->state, CharacterState::Cooking);
    }
    EXPECT_TRUE(Manager::instance->_getCharacter(CharacterType::Dog, last)->IsEnabled());
    const int before = Coins();
    // The cooks must go on earning after the kitchen screen has closed.
    ASSERT_SOON(player, Coins() > before, 60);
  });
}

}  // namespace
}  // namespace kobalune

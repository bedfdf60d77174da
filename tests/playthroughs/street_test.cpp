/*
 * Plays the street where the player and hired dogs hand out flyers, and checks how those who take
 * one come into the wagon's queue. Canvass waits for the wagon, opens the street and gives the
 * script both the player and the street's field. Customers exist as stored data and as characters
 * in the wagon's scene, and the tests check that the two agree once the street is closed.
 */
#include "game/characters/character.h"
#include "game/data/data.h"
#include "game/kitchen/field_flyer.h"
#include "game/scene/route_node.h"
#include "game/scene/territory.h"
#include "support/playthrough.h"
#include "support/stand.h"

namespace kobalune {
namespace {

class Street : public Playthrough {
 protected:
  Street() { options.settings = TutorialDoneSave(); }

  // The field belongs to the open street, so a script should be done with it before it calls
  // CloseScreen.
  void Canvass(const std::function<void(Player&, FieldFlyer&)>& script) {
    Play([&script](Player& player) {
      ASSERT_TRUE(WaitForWagon(player));
      script(player, *OpenStreet(player));
    });
  }
};

TEST_F(Street, WhoeverTakesAFlyerComesToTheWagonByTheGateOrAtClosing) {
  Canvass([](Player& player, FieldFlyer& street) {
    HandOutFlyer(player);
    EXPECT_TRUE(Manager::instance->customers.empty());
    // The first customer arrives while the street is still open. The second gets no such time:
    // closing the screen must bring it to the wagon at once.
    ASSERT_SOON(player, Manager::instance->customers.Count() == 1, 25);
    EXPECT_EQ(street.main_dog->GetTerritory()->type, TerritoryType::Flyer);

    HandOutFlyer(player);
    CloseScreen(player);
    EXPECT_EQ(player.GetInt("TOTAL_CUSTOMER"), 2);
    ASSERT_EQ(Manager::instance->customers.Count(), 2);
    for (const Ref<Character>& customer : Manager::instance->customers) {
      ASSERT_SOON(player, customer->state == CharacterState::CrepeBuy, 40);
    }
  });
}

TEST_F(Street, TheQueueStopsAtTwenty) {
  for (const int counter : {0, 1, 2}) PutAtCounter(options.settings, counter);
  // With 18 waiting, only two of the four flyers below bring a customer: 18 + 2 = 20. The three at
  // the counter take up no room in the queue.
  PutInQueue(options.settings, 18);
  Canvass([](Player& player, FieldFlyer& /*street*/) {
    for (int flyer = 0; flyer < 4; ++flyer) HandOutFlyer(player);
    EXPECT_EQ(Wagon().wait_customer.Count(), 20);
    EXPECT_EQ(Data::instance->total_customer, 2);
  });
}

TEST_F(Street, StaffChasePassersByUntilTheyTireAndThenGoHome) {
  for (const int id : {1, 2, 3})
    HireFor(options.settings, id, SkillType::FLYERS, id == 3 ? StaffState::NONE : StaffState::FLYER);
  Canvass([](Player& player, FieldFlyer& street) {
    ASSERT_SOON(player, street.workers.Count() == 4, 30);
    // Tires dog 1 alone, so the workers must go from 4 to 3 and that dog must be back in the
    // wagon's scene.
    Data::instance->AddCharacterSleepiness(1, -1000);
    ASSERT_SOON(player, street.workers.Count() == 3, 40);
    EXPECT_TRUE(Manager::instance->_getCharacter(CharacterType::Dog, 1)->IsEnabled());

    // Its place in the list has changed, but a target still goes by the dog's own id.
    ASSERT_SOON(player, street.workers.back().target_node, 30);
    EXPECT_EQ(street.workers.back().target_node->units[0].id, street.workers.back().dog->id);

    const int before = Data::instance->total_customer;
    ASSERT_SOON(player, Data::instance->total_customer >= before + 4, 60);
    CloseScreen(player);
    player.Wait(2);
    // Each customer in the scene is either waiting or ordering, so a surplus or a missing figure
    // shows up as a difference.
    EXPECT_EQ(Manager::instance->customers.Count(), Wagon().wait_customer.Count() + Wagon().order_customer.Count());
  });
}

}  // namespace
}  // namespace kobalune

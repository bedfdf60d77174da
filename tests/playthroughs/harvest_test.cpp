/*
 * Plays the strawberry field by touch and checks picking, ripening, the fridge's limit and the
 * hired harvesters. Each test edits the stored settings first, then hands Pick a script that runs
 * once the wagon is up and the field is open. Results are read from the spots, the stored numbers
 * and the live Fridge.
 */
#include "game/kitchen/harvest.h"

#include "game/characters/character.h"
#include "game/data/data.h"
#include "game/kitchen/field_harvest.h"
#include "game/kitchen/fridge.h"
#include "game/scene/route_node.h"
#include "game/ui/ui_mission.h"
#include "support/playthrough.h"
#include "support/stand.h"

namespace kobalune {
namespace {

class StrawberryField : public Playthrough {
 protected:
  StrawberryField() { options.settings = TutorialDoneSave(); }

  void Pick(const std::function<void(Player&, FieldHarvest&)>& script) {
    Play([&script](Player& player) {
      ASSERT_TRUE(WaitForWagon(player));
      script(player, *OpenStrawberryField(player));
    });
  }
};

bool IsRipe(Ref<Harvest> spot) { return spot->state == Harvest::eState::RIPE; }

TEST_F(StrawberryField, ASlidingFingerPicksUntilTheFridgeIsFullAndSpotsRipenInFiveSeconds) {
  // Strawberries start at 6 and PickCrop makes them 7. The slide from spot 4 to spot 7 then adds
  // two and stops at 9, so spot 5 is bare while spot 6 stays ripe.
  StockFridge(options.settings, 0, FoodType::STRAWBERRY, 6);
  for (const int dish : {1, 2, 3, 4}) StockFridge(options.settings, dish, FoodType::FISH, 1);
  Pick([](Player& player, FieldHarvest& field) {
    PickCrop(player);
    // The two waits bracket the five seconds: still bare at 4.8, ripe at 5.05.
    player.Wait(4.8);
    EXPECT_FALSE(IsRipe(field.harvests[0]));
    player.Wait(0.25);
    EXPECT_TRUE(IsRipe(field.harvests[0]));

    player.Drag(field.harvests[4]->Owner(), player.PointOn(field.harvests[7]->Owner()));
    EXPECT_FALSE(IsRipe(field.harvests[5]));
    EXPECT_TRUE(IsRipe(field.harvests[6]));
    // The stored number counts the food at once; the dish may lag behind it, so only the next
    // check waits.
    EXPECT_EQ(player.GetInt("WAGON_FRIDGE_STOCK_0_0"), 9);
    ASSERT_SOON(player, Fridge::instance->dishes[0].count == 9, 2);
  });
}

TEST_F(StrawberryField, FoodInFlightSurvivesClosingAndALockedFieldNamesItsMission) {
  Pick([](Player& player, FieldHarvest& /*field*/) {
    PickCrop(player);
    CloseScreen(player);
    OpenStrawberryField(player);
    EXPECT_EQ(Fridge::instance->dishes[0].count, 1);

    player.TapButton("HarvestBanana");
    EXPECT_EQ(UIMission::MissionType(), UIMission::Type::Condition);
    EXPECT_NE(player.OpenScreen(), "HarvestBanana");
  });
}

TEST_F(StrawberryField, StaffFillTheirBasketsWhileOthersComeAndGo) {
  for (const int id : {1, 2, 3}) HireFor(options.settings, id, SkillType::HARVEST, StaffState::FARM_STRAWBERRY);
  Pick([](Player& player, FieldHarvest& field) {
    ASSERT_EQ(field.workers.Count(), 3);
    // Losing 1000 cleanliness makes dog 1 leave the field, so the dog at index 0 from here on is
    // another one.
    Data::instance->AddCharacterCleanliness(1, -1000);
    ASSERT_SOON(player, field.workers.Count() == 2, 30);
    EXPECT_TRUE(Manager::instance->_getCharacter(CharacterType::Dog, 1)->IsEnabled());

    const Ref<Character> carried = field.workers[0].dog;
    ASSERT_SOON(player, field.workers[0].target_node && player.Reach(carried->Owner()), 10);
    EXPECT_EQ(field.workers[0].target_node->units[0].id, carried->id) << "not its place in the list";
    player.Drag(carried->Owner(), player.PointOver(field.Owner()));

    for (const int id : {2, 3}) {
      // A basket is full once no NONE is left in it.
      ASSERT_SOON(player, !Data::instance->worker[id].harvest.Contains(FoodType::NONE), 90);
    }
  });
}

}  // namespace
}  // namespace kobalune

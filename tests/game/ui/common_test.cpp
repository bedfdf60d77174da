/*
 * Checks the lookups that lead from staff states, areas and feel icons to fields, foods and kinds,
 * along with inputs that have no match.
 */
#include <gtest/gtest.h>

#include "game/data/area.h"
#include "game/ui/common.h"

namespace kobalune {
namespace {

TEST(Common, HarvestStatesBelongToTheirField) {
  EXPECT_EQ(Common::GetHarvestPlace(StaffState::GO_FARM_STRAWBERRY), FieldType::HarvestStrawberry);
  EXPECT_EQ(Common::GetHarvestPlace(StaffState::FARM_MUSHROOM), FieldType::HarvestMushroom);
  EXPECT_EQ(Common::GetHarvestPlace(StaffState::STAY_FARM_FISH), FieldType::HarvestFish);
  // States that have nothing to do with a field must give None and not the nearest one.
  for (const StaffState beside :
       {StaffState::FLYER, StaffState::TRASH, StaffState::GIFT_CREPE, StaffState::STAY_FLYER}) {
    EXPECT_EQ(Common::GetHarvestPlace(beside), FieldType::None);
  }
  EXPECT_EQ(Common::StateToFoodType(StaffState::GO_FARM_GRAPE), FoodType::NONE);
  EXPECT_EQ(Common::GetAreaHarvest(Area::HARBOR), FoodType::FISH);
  // An index outside the areas is answered with NONE.
  EXPECT_EQ(Common::GetAreaHarvest(-1), FoodType::NONE);
}

TEST(Common, FeelIconsOfFoodAreToldApart) {
  // Runs over the whole enum, so a new icon whose name begins with Drink fails here until
  // IsFeelTypeDrink knows it.
  for (const FeelsType feel : EnumValues<FeelsType>()) {
    EXPECT_EQ(Common::IsFeelTypeDrink(feel), EnumName(feel).starts_with("Drink")) << EnumName(feel);
  }
  EXPECT_TRUE(Common::IsFeelTypeCrepe(FeelsType::Mushroom));
}

}  // namespace

}  // namespace kobalune

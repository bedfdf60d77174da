/*
 * Hands props to a figure and checks how they are drawn, in which poses they show and what becomes
 * of the objects that belong to them. Strike sets the pose and direction of the fixture's current
 * `dog` and can give it a prop, which it keeps through later calls that name none. The last tests
 * fill or build an Item directly, without a figure.
 */
#include "game/staff/item.h"

#include <set>

#include "support/cast_test.h"

namespace kobalune {
namespace {

using ItemTest = CastTest;

TEST_F(ItemTest, ABoxTakesBothArmsAndIsDrawnBetweenThemAndTheBody) {
  Strike(Pose::Walk_1, Dir::Down, ItemType::DeliveryBox);
  const Ref<SpriteRenderer> box = dog->items[0]->renderers[0];
  // Walk_1 was asked for, but carrying the box plays the clip of Walk_2.
  EXPECT_EQ(dog->anim->CurrentClip(), "Walk_2_Down");
  // A higher order is drawn later and so on top: facing down, the box covers the body and the left
  // arm covers the box. Facing up, it goes behind the body.
  EXPECT_GT(box->order, Slot(BodyPart::Body)->order);
  EXPECT_LT(box->order, Slot(BodyPart::Arm_L)->order);

  Strike(Pose::Walk_1, Dir::Up);
  EXPECT_LT(box->order, Slot(BodyPart::Body)->order);

  Strike(Pose::Sleep_1);
  EXPECT_FALSE(box->IsAwake());
  EXPECT_EQ(dog->GetPose(), Pose::Sleep_1);
}

TEST_F(ItemTest, PropsShowInThePosesThatTheGameHoldsThemIn) {
  using enum ItemType;
  const auto shows = [this](ItemType prop, Pose pose) {
    // A new figure for each question, so that no prop of an earlier one is still in its hands.
    // Strike works on `dog`, which is why the member is replaced.
    dog = stage->AddFigure(CharacterType::Dog, 0);
    Strike(pose, Dir::Left, prop);
    return dog->items.back()->IsAwake();
  };
  for (const ItemType prop : EnumValues<ItemType>()) {
    if (prop == Pressure) continue;
    for (const Pose pose : {Pose::Stay_1, Pose::Walk_1, Pose::Run_1}) EXPECT_TRUE(shows(prop, pose)) << EnumName(prop);
  }
  for (const ItemType meal : {Catering, Crepe, Drink}) EXPECT_TRUE(shows(meal, Pose::Lunch_1)) << EnumName(meal);
  EXPECT_TRUE(shows(Pressure, Pose::Looking_2) && shows(Splashes, Pose::ShakeOff_1) && shows(Onsen, Pose::Shower_1));
}

TEST_F(ItemTest, AWeightedChoiceHoldsUntilThePoseChanges) {
  const XmlNode choices = ReadExpandedXml("tables/prop_choices.xml");
  Item prop;
  Fields::Fill(choices, prop);
  std::set<BodyPart> chosen;
  for (int i = 0; i < 30; ++i) {
    const BodyPart under = prop.BeforeParts(Pose::Stay_1, Dir::Down);
    EXPECT_EQ(prop.BeforeParts(Pose::Stay_1, Dir::Right), under);
    // Asking for another pose also ends the choice that was held, so the next round draws afresh.
    // Without this line all thirty rounds would give the same part.
    EXPECT_EQ(prop.BeforeParts(Pose::Walk_1, Dir::Down), BodyPart::None);
    chosen.insert(under);
  }
  EXPECT_THAT(chosen, testing::ElementsAre(BodyPart::Head, BodyPart::Tail));
}

TEST_F(ItemTest, ABikesExhaustGoesWithItsRider) {
  Strike(Pose::Run_1, Dir::Right, ItemType::CateringBike);
  Wait(0.4);
  // The exhaust hangs on the stage and not on the dog, so destroying the dog does not take it
  // along by itself.
  const Ref<Object> exhaust = stage->Owner()->Child("Steam");
  EXPECT_LT(exhaust->Child("steam")->WorldPosition().x, 0) << "it trails behind";
  dog->Owner()->Destroy();
  Step(2);
  EXPECT_FALSE(exhaust);
}

TEST_F(ItemTest, OnlyTheHarborsDrinksShowTheirContentsRaised) {
  // Differs from the raised place in both coordinates, so contents that were moved cannot pass for
  // untouched ones.
  constexpr Vec2 kAuthored{0.3F, 0.2F};
  for (const DrinkType drink : EnumValues<DrinkType>()) {
    const Ref<Object> glass = Object::Create("glass");
    glass->Add<Item>()->type = ItemType::Drink;
    Object::Create("parts_1", glass)->Add<SpriteRenderer>();
    const Ref<Object> contents = Object::Create("parts_2", glass);
    contents->Add<SpriteRenderer>();
    contents->position = kAuthored;
    glass->Get<Item>()->SetDrinkType(drink);
    const bool harbor = drink == DrinkType::Vanilla || drink == DrinkType::Chocolate;
    EXPECT_EQ(contents->position, harbor ? Vec2(0, 0.05F) : kAuthored) << EnumName(drink);
  }
}

}  // namespace
}  // namespace kobalune

/*
 * Poses figures of the cast and checks the sprites, draw orders and clothes that result. Strike
 * and Slot work on whichever figure the fixture's dog member holds, so a test turns to another
 * figure by assigning that member. Clothes follow the pose as well as what was put on: a shower
 * hides them, sleep swaps them for pajamas, and waking brings back what the saved data names.
 */
#include <set>

#include "game/characters/clothes_specific.h"
#include "game/data/data.h"
#include "game/data/sprite_clothes.h"
#include "support/cast_test.h"

namespace kobalune {
namespace {

using testing::HasSubstr;
using BodyTest = CastTest;

TEST_F(BodyTest, EveryFigureIsWholeInEveryPoseAndLooksLikeNoOther) {
  std::set<std::string> faces;
  for (const auto& [type, id] : WholeCast()) {
    dog = stage->AddFigure(type, id);
    // A set keeps equal names once, so two figures that shared a head would lower the final count.
    faces.insert(SpriteCharacter::Get(type, id, Dir::Down, Pose::Stay_1, BodyPart::Head, 0).Name());
    for (const Pose pose : EnumValues<Pose>()) {
      for (const Dir dir : EnumValues<Dir>()) {
        // The -1 marks an order not yet chosen. Without the reset, a clip that sets none would
        // pass on the order left by the clip before.
        if (type != CharacterType::Mannequin) dog->order = -1;  // Mannequins hold still, so no key frame comes.
        Strike(pose, dir);
        ASSERT_NE(dog->order, -1) << dog->anim->CurrentClip() << " chooses no draw order";
        for (const BodyPart part : {BodyPart::Head, BodyPart::Body, BodyPart::Arm_L, BodyPart::Foot_R}) {
          ASSERT_TRUE(Slot(part)->sprite) << dog->Owner()->name << " " << dog->anim->CurrentClip();
        }
      }
    }
    dog->Owner()->DestroyNow();
  }
  EXPECT_EQ(faces.size(), 37U);
}

TEST_F(BodyTest, NoClipLosesALimbOrLeavesItsStanceBehind) {
  const Ref<Object> head = dog->GetParts(BodyPart::Head);
  Strike(Pose::Stay_1);
  // Taken before any other pose, this is the place to which the head must return exactly.
  const Vec2 upright = head->WorldPosition();
  for (const Pose pose : EnumValues<Pose>()) {
    Strike(pose, Dir::Left);
    // A full second of frames is watched, since a clip might drop the body's sprite at a later key
    // frame.
    for (int frame = 0; frame < Time::kFramesPerSecond; ++frame, Step()) ASSERT_TRUE(Slot(BodyPart::Body)->sprite);
    Strike(Pose::Stay_1);
    EXPECT_EQ(head->WorldPosition(), upright) << "after " << EnumName(pose);
    // Clips may switch limbs, brows or the shadow off, and the next stance has to switch them on
    // again.
    EXPECT_TRUE(Slot(BodyPart::Foot_R)->enabled && Slot(BodyPart::EyeBrow_L)->enabled && dog->shadow->enabled);
  }
}

TEST_F(BodyTest, OnlyRealDogsAndTheCatPant) {
  const auto pants = [this](CharacterType type, int id, Dir dir) {
    dog = stage->AddFigure(type, id);
    int shown = 0;
    // The tongue is a matter of chance, redrawn each time the figure is stood up, so it is counted
    // over a hundred tries.
    for (int i = 0; i < 100; ++i) {
      stage->Stand(dog, Pose::Stay_1, dir);
      shown += Slot(BodyPart::Tongue)->sprite ? 1 : 0;
    }
    return shown;
  };
  // At a chance of nine in ten the count has a standard deviation of 3, so the tolerance of 9
  // allows three of them. It also rejects a tongue that always shows, since 100 lies outside.
  EXPECT_NEAR(pants(CharacterType::Dog, 3, Dir::Down), 90, 9);
  EXPECT_NEAR(pants(CharacterType::Cat, 0, Dir::Right), 90, 9);
  // Counts cannot be negative, so a sum of zero means that neither of the two ever panted.
  EXPECT_EQ(pants(CharacterType::Dog, 3, Dir::Up) + pants(CharacterType::Dog, 10, Dir::Down), 0);
  EXPECT_EQ(pants(CharacterType::Pig, 0, Dir::Down), 0);
}

TEST_F(BodyTest, SleepsInPajamasShowersBareAndWakesInWhatIsSaved) {
  dog->Dress({0, 2, -1});
  Strike(Pose::Shower_1);
  EXPECT_FALSE(Slot(BodyPart::ClothesHead)->sprite || Slot(BodyPart::ClothesArm_L)->sprite);

  stage->area = 2;
  // Hidden before the pajamas exist, the dog must pass its hidden layer on to clothes that are
  // made later.
  dog->SetVisibility(false);
  Strike(Pose::Sleep_1);
  const Ref<SpriteRenderer> nightcap = Slot(BodyPart::ClothesHead);
  EXPECT_THAT(nightcap->sprite.Name(), HasSubstr("nightcap.denim"));
  EXPECT_EQ(nightcap->Owner()->layer, Layer::Ignore) << "a hidden dog's pajamas are hidden too";
  Strike(Pose::Sleep_1, Dir::Left);
  // Turning over in sleep keeps the same renderer. Had the pajamas been made anew, this reference
  // would be dead.
  EXPECT_TRUE(nightcap);

  // The saved hat differs from the one given to Dress, which shows that waking reads the data and
  // not what was worn before. The single piece counted below means that no pajamas were left on.
  Data::instance->SetClothesHead(0, 5);
  Strike(Pose::Stay_1);
  EXPECT_EQ(Slot(BodyPart::ClothesHead)->sprite, SpriteClothes::Head(5, Dir::Down));
  EXPECT_EQ(dog->Owner()->Gather<Clothes>().Count(), 1);
}

TEST_F(BodyTest, HatsAreDrawnDirectlyOverTheirOwnSlot) {
  // The slot under a hat depends on the hat, the pose and the direction together: hat 3 lies over
  // the bangs when walking left, but over the body when carrying upwards.
  const struct {
    int hat;
    Pose pose;
    Dir dir;
    BodyPart under;
  } cases[] = {{0, Pose::Stay_1, Dir::Down, BodyPart::Ear_R},   {3, Pose::Walk_1, Dir::Left, BodyPart::Bangs},
               {3, Pose::Carry_1, Dir::Up, BodyPart::Body},     {14, Pose::Stay_1, Dir::Up, BodyPart::Foot_L},
               {22, Pose::Stay_1, Dir::Down, BodyPart::Tongue}, {0, Pose::Sleep_1, Dir::Down, BodyPart::Bangs}};
  for (const auto& each : cases) {
    dog->AddClothesHead(each.hat);
    Strike(each.pose, each.dir);
    EXPECT_EQ(Slot(BodyPart::ClothesHead)->order, Slot(each.under)->order + 2) << "hat " << each.hat;
  }
}

TEST_F(BodyTest, RibbonsHangOverTheBackOnlyFromBehind) {
  dog->AddClothesHead(14);
  // This reference is used through all three poses, so the ribbons have to be put to sleep and not
  // destroyed when they do not show.
  const Ref<ClothesSpecific> ribbons = dog->parts[BodyPart::ClothesHead].clothes->GetClothesSpecific();
  Strike(Pose::Walk_1, Dir::Up);
  EXPECT_TRUE(ribbons->IsAwake());
  EXPECT_GT(ribbons->renderers[0]->order, Slot(BodyPart::Head)->order);
  // The direction is still Up here, so the shower alone must hide them.
  Strike(Pose::Shower_1, Dir::Up);
  EXPECT_FALSE(ribbons->IsAwake());
  Strike(Pose::Walk_1, Dir::Down);
  EXPECT_FALSE(ribbons->IsAwake());
}

TEST_F(BodyTest, TheVisorStaysShutUntilTheHelmetIsPutOnAgain) {
  dog->AddClothesHead(ClothesHead::kKnightHelmet);
  // The general clothes reference has to be cast, as the visor belongs to head clothes alone.
  dog->parts[BodyPart::ClothesHead].clothes.As<ClothesHead>()->ChgKnightMask();
  Strike(Pose::Walk_1, Dir::Right);
  EXPECT_THAT(Slot(BodyPart::ClothesHead)->sprite.Name(), HasSubstr("side.closed"));
  Strike(Pose::Shower_1);
  EXPECT_FALSE(Slot(BodyPart::ClothesHead)->sprite);
  // Putting on the same helmet again is not skipped as a repeat, for it is what opens the visor.
  dog->AddClothesHead(ClothesHead::kKnightHelmet);
  Strike(Pose::Stay_1);
  EXPECT_EQ(Slot(BodyPart::ClothesHead)->sprite, SpriteClothes::Head(ClothesHead::kKnightHelmet, Dir::Down));
}

}  // namespace
}  // namespace kobalune

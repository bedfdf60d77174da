/*
 * Checks that a harvest spot on an object without a TouchEvent reports the lack once and that the
 * game can run on afterwards.
 */
#include "game/kitchen/harvest.h"

#include "support/world_test.h"

namespace kobalune {
namespace {

using HarvestSpot = WorldTest;

TEST_F(HarvestSpot, OneWithoutATouchAreaIsReported) {
  const Ref<Object> spot = Object::Create("spot");
  spot->Add<SpriteRenderer>()->color.a = 0;
  const Ref<Harvest> harvest = spot->Add<Harvest>();
  // Capturing has to start before Init, which writes the message.
  testing::internal::CaptureStderr();
  harvest->Init(nullptr, FoodType::STRAWBERRY);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("TouchEvent Component is Not Exisit."));
  EXPECT_EQ(FaultCount(), 1);
  ForgetFaults();
  Wait(1);
}

}  // namespace
}  // namespace kobalune

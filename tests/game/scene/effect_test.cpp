/*
 * Checks that visual effects end by themselves: they play, call back and remove their object. The
 * fixture supplies a counter object, which is the target of the coins and the owner of the
 * counting callback. Since effects run over many frames, the tests step or wait until the
 * reference to the effect turns empty.
 */
#include "game/scene/effect.h"

#include "game/data/prefab_data.h"
#include "game/scene/effect_cooking.h"
#include "game/scene/effect_harvest.h"
#include "game/scene/effect_shine.h"
#include "game/scene/field.h"
#include "support/world_test.h"

namespace kobalune {
namespace {

constexpr Vec2 kFrom{-0.5F, -0.4F};
constexpr Vec2 kTo{0.6F, 1.5F};

// Rewards are booked by these callbacks, so each must come exactly once.
class EffectTest : public WorldTest {
 protected:
  EffectTest() {
    // A screen is a manager that does not set a whole scene up.
    Manager::instance = Object::Create("Manager")->Add<Field>();
    counter->position = kTo;
  }

  // The count is set back to 0 while it is checked, so one test can follow several effects in
  // turn.
  void ExpectOneCallAndGone(Ref<Component> effect) {
    EXPECT_TRUE(WaitUntil([&] { return !effect; }, 3));
    EXPECT_EQ(std::exchange(calls, 0), 1);
  }

  // Must stay declared before `count`, which is built from it: members are initialised in the
  // order of their declaration.
  Ref<Object> counter = Object::Create("counter");
  int calls = 0;
  Callback<> count{counter, [this] { ++calls; }};
};

TEST_F(EffectTest, CoinsVanishAtTheCounter) {
  const Ref<Effect> burst = Effect::Coin(30, 5, kFrom, counter, {});
  burst->AddFinishCallback(count);
  const Ref<ParticleSystem> coins = burst->Owner()->Get<ParticleSystem>();
  Step();
  EXPECT_EQ(coins->particles.Count(), 5);
  Vec2 last_seen;
  // The burst may remove itself during a step, so `coins` is tested before its particles are read.
  // Particle positions are relative to the burst, hence ToWorld. What remains after the loop is
  // the place where a coin was last seen, which must be within 0.25 of the counter.
  while (coins && !coins->particles.empty()) {
    last_seen = burst->Owner()->ToWorld(coins->particles.back().position);
    Step();
  }
  EXPECT_LT(Distance(last_seen, kTo), 0.25F);
  ExpectOneCallAndGone(burst);
}

TEST_F(EffectTest, EveryOtherEffectCallsBackOnceAndLeaves) {
  const Ref<Effect> number = Effect::Value(1, kFrom, {});
  number->AddFinishCallback(count);
  // Half a second in, the number must still exist; only then does the check wait for its end.
  Wait(0.5);
  EXPECT_TRUE(number) << "it stays long enough to be read";
  ExpectOneCallAndGone(number);

  ExpectOneCallAndGone(EffectShine::Create(Sprite::Find("ui/marks#bone"), kFrom, kTo, count));

  const Ref<EffectHarvest> food = PrefabData::GetEffectHarvest().Instantiate<EffectHarvest>();
  food->Init(kFrom, kTo, FoodType::BANANA, count);
  ExpectOneCallAndGone(food);

  const Ref<EffectCooking> drink = PrefabData::GetGiftDrink().Instantiate<EffectCooking>();
  drink->Init(kFrom, kTo, OrderKind::DRINK, FoodType::NONE, DrinkType::Cola, count);
  ExpectOneCallAndGone(drink);
}

}  // namespace
}  // namespace kobalune

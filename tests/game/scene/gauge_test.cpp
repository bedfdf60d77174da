/*
 * Checks the size, easing and sprite of a gauge's bar.
 */
#include "game/scene/gauge.h"

#include "game/data/prefab_data.h"
#include "support/world_test.h"

namespace kobalune {
namespace {

using GaugeTest = WorldTest;

TEST_F(GaugeTest, EasesInTenthsAndChangesItsBarWhenFullUnlessThatIsFixed) {
  const Ref<Gauge> gauge = PrefabData::GetGauge(GaugeStyle::Normal).Instantiate<Gauge>();
  gauge->Init(Gauge::Short);
  gauge->Set(0.5F, true);
  EXPECT_FLOAT_EQ(gauge->bg->size.x, 0.2F);
  EXPECT_FLOAT_EQ(gauge->bar->size.x, 0.09F);
  const Sprite filling = gauge->bar->sprite;

  // Without the jump, the value climbs from 0.5 by a tenth about every 0.1 seconds: two tenths
  // after 0.25 seconds, and full well before 0.75.
  gauge->Set(1, false);
  Wait(0.25);
  EXPECT_NEAR(gauge->current_per, 0.7F, 1e-4F);
  Wait(0.5);
  EXPECT_FLOAT_EQ(gauge->bar->size.x, Gauge::Short);
  const Sprite full = gauge->bar->sprite;
  EXPECT_NE(full, filling);

  // With the sprite fixed, falling to 0.3 does not bring back the bar used while filling.
  gauge->fix_sprite = true;
  gauge->Set(0.3F, true);
  EXPECT_EQ(gauge->bar->sprite, full);
}

}  // namespace
}  // namespace kobalune

/*
 * Checks the fade of the panel that shows a box's product, when a second box is chosen before the
 * first fade has ended.
 */
#include "game/scene/field_box_detail.h"

#include "game/scene/touch_event.h"
#include "support/world_test.h"

namespace kobalune {
namespace {

using BoxDetailTest = WorldTest;

TEST_F(BoxDetailTest, AnotherBoxRestartsTheFadeWhichEndsAtEachSpritesOwnAlpha) {
  const Ref<Object> root = Object::Create("detail");
  root->Add<TouchEvent>();
  for (const char* name : {"bg", "box_1", "box_2"}) Object::Create(name, root)->Add<SpriteRenderer>();
  const Ref<SpriteRenderer> glass = Object::Create("glass")->Add<SpriteRenderer>();
  // Set before the product takes the sprite, so that 0.6 is the alpha the fade has to end at.
  glass->color.a = 0.6F;
  FieldProduct product(glass->Owner());
  product.Add(glass);
  FieldBoxDetail panel(root, 2);
  int completed = 0;
  panel.AddCompletedShow({root, [&completed] { ++completed; }});

  panel.Show(product, 0);
  Step(2);
  panel.Show(product, 1);
  // The second Show starts again from 0. The alpha grows by 0.25 a step, and the third step stops
  // at 0.6 instead of reaching 0.75.
  for (const float alpha : {0.0F, 0.25F, 0.5F, 0.6F, 0.6F}) {
    EXPECT_FLOAT_EQ(glass->color.a, alpha);
    Step();
  }
  // The fade that was cut off does not report completion.
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(panel.sr->color.a, 1);
  EXPECT_FALSE(root->Child("box_1")->IsActive());
}

}  // namespace
}  // namespace kobalune

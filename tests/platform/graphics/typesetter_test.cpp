#include "platform/graphics/typesetter.h"

#include <gtest/gtest.h>

namespace kobalune {
namespace {

TextMetrics Measure(std::string_view words, float width, float height) {
  TextStyle style;
  style.size = 10;
  style.width = width;
  style.height = height;
  return SetText(words, style).Metrics();
}

TEST(Typesetter, WrapsThenShrinksThenReportsOverflow) {
  const char* words = "Sell your first crepe";
  const Vec2 free = Measure(words, 0, 0).size;
  EXPECT_FLOAT_EQ(Measure(words, free.x * 0.8F, 0).size.y, 2 * free.y);

  const TextMetrics shrunk = Measure(words, free.x * 0.8F, 11);
  EXPECT_FALSE(shrunk.overflows);
  EXPECT_LE(shrunk.size.x, free.x * 0.8F);
  EXPECT_LT(shrunk.size.y, free.y);

  EXPECT_TRUE(Measure(words, free.x * 0.4F, 11).overflows);
  EXPECT_TRUE(Measure("Unbreakable", 20, 0).overflows);
}

TEST(Typesetter, CountsGlyphsThatNoFontHas) { EXPECT_EQ(Measure("a\U0010FFFDb", 0, 0).missing_glyphs, 1); }

}  // namespace
}  // namespace kobalune

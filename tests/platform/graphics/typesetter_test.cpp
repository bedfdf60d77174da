#include "platform/graphics/typesetter.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace kobalune {
namespace {

TextMetrics Measure(std::string_view words, float width, float height, std::string_view language = "en") {
  TextStyle style;
  style.size = 10;
  style.width = width;
  style.height = height;
  style.language = language;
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

// Thai puts no spaces between its words, so a line may end only where the words are told apart by their spelling.
TEST(Typesetter, BreaksThaiBetweenWords) {
  const auto width = [](std::string_view words) { return Measure(words, 0, 0, "th").size.x; };
  const float longer_word = std::max(width("ขาย"), width("หมด"));
  const TextMetrics wrapped = Measure("ขายหมด", longer_word + 1, 0, "th");
  EXPECT_FALSE(wrapped.overflows);
  EXPECT_FLOAT_EQ(wrapped.size.y, 2 * Measure("ขาย", 0, 0, "th").size.y);
  EXPECT_NEAR(wrapped.size.x, longer_word, 0.05F);

  // Within a longer phrase, the first line takes as many whole words as fit, and nothing of the next one.
  const float two_words = width("หาเงินให้");
  const float nearly_three = two_words + 0.9F * width("ได้");
  EXPECT_NEAR(Measure("หาเงินให้ได้ 100 เหรียญ", nearly_three, 0, "th").size.x, two_words, 0.05F);
}

// Japanese may wrap between any two kana, which splits a word; a wrap at a space, after a comma or at a written break
// is between words.
TEST(Typesetter, CountsTheLinesThatWrapInsideAWord) {
  struct Case {
    const char* words;
    // The box is a little wider than this.
    const char* first_line;
    int breaks_in_words;
  };
  for (const auto& [words, first_line, breaks_in_words] : {
           Case{"うりきれ", "うりき", 1},
           Case{"おきゃくさん 20にんに うろう", "おきゃくさん 20にんに う", 1},
           Case{"うり\nきれ", "うり", 0},
           Case{"はじめての バイトを", "はじめての", 0},
           Case{"きれいだね、すごいね", "きれいだね、", 0},
       }) {
    const float width = Measure(first_line, 0, 0, "ja").size.x + 0.3F;
    const TextMetrics wrapped = Measure(words, width, 0, "ja");
    EXPECT_FLOAT_EQ(wrapped.size.y, 2 * Measure(first_line, 0, 0, "ja").size.y) << words;
    EXPECT_EQ(wrapped.breaks_in_words, breaks_in_words) << words;
  }
}

// Where a text's ink lies, in art units from its top left, beside the size that the text takes.
struct Ink {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
  Vec2 size;
};

Ink InkOf(std::string_view words, std::string_view language) {
  TextStyle style;
  style.size = 10;
  style.language = language;
  const SetText text(words, style);
  cairo_surface_t* surface = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
  cairo_t* pen = cairo_create(surface);
  text.Trace(pen);
  Ink ink{.size = text.Metrics().size};
  cairo_path_extents(pen, &ink.left, &ink.top, &ink.right, &ink.bottom);
  cairo_destroy(pen);
  cairo_surface_destroy(surface);
  return ink;
}

// How far across its own width a lone full-width comma's ink lies.
float CommaPlace(std::string_view language) {
  const Ink comma = InkOf("，", language);
  return static_cast<float>((comma.left + comma.right) / 2) / comma.size.x;
}

// The mainland sets its commas low at the left, Taiwan in the middle of their square.
TEST(Typesetter, SetsEachChineseCommaWhereItsReadersExpectIt) {
  EXPECT_LT(CommaPlace("zh-Hans"), 0.35F);
  EXPECT_NEAR(CommaPlace("zh-Hant"), 0.5F, 0.1F);
}

// Chinese and Japanese centre an ellipsis on the line, where Latin sets it on the baseline; the letters and digits
// around it stay Latin all the same.
TEST(Typesetter, CentresEllipsesInChineseAndJapanese) {
  // How far down the line the dots lie, as a part of its height, and how tall their ink is.
  const auto dots = [](std::string_view language) {
    const Ink ink = InkOf("……", language);
    return std::pair((ink.top + ink.bottom) / 2 / ink.size.y, ink.bottom - ink.top);
  };
  EXPECT_GT(dots("en").first, 0.7);
  for (const char* language : {"ja", "zh-Hans", "zh-Hant"}) {
    const auto [height, ink_height] = dots(language);
    EXPECT_NEAR(height, 0.5, 0.1) << language;
    EXPECT_LT(ink_height, 2) << language << ": the dots are not all on one height";
  }
  EXPECT_FLOAT_EQ(InkOf("Kobalune 10,000", "ja").size.x, InkOf("Kobalune 10,000", "en").size.x);
}

TEST(Typesetter, CountsGlyphsThatNoFontHas) { EXPECT_EQ(Measure("a\U0010FFFDb", 0, 0).missing_glyphs, 1); }

}  // namespace
}  // namespace kobalune

/*
 * Tests how sprites are found by name, how faults in a drawing are reported, which style rules
 * reach the composed document, and how translated strings get their words and look. The drawings
 * and strings come from the sample content.
 */
#include "engine/art/sprite.h"

#include <gmock/gmock.h>

#include "engine/art/strings.h"
#include "engine/art/svg_composer.h"
#include "engine/core/fault.h"
#include "platform/graphics/typesetter.h"

namespace kobalune {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Sprite, KnowsItsBoxAndIsTheSameForTheSameName) {
  const Sprite flag = Sprite::Find("samples/shapes#flag");
  EXPECT_EQ(flag.Size(), Vec2(0.1F, 0.2F));
  EXPECT_EQ(flag.Pivot(), Vec2(0, 0));
  EXPECT_EQ(flag, Sprite::Find("samples/shapes#flag"));
  EXPECT_NE(flag, Sprite::Find("samples/shapes#flag.mint"));
  // An empty name yields an empty sprite, unlike the unknown names below, which throw.
  EXPECT_FALSE(Sprite::Find(""));

  EXPECT_TRUE(Sprite::Exists("samples/shapes#flag.mint"));
  EXPECT_TRUE(Sprite::Exists("text:sample_greeting@ko"));
  // `Exists` and `Find` have to agree: a name that the first denies makes the second throw.
  for (const char* name : {"samples/shapes#block", "samples/none#flag", "flag", "text:sample_none"}) {
    EXPECT_FALSE(Sprite::Exists(name)) << name;
    EXPECT_THROW(Sprite::Find(name), ContentError) << name;
  }
}

TEST(Sprite, ABrokenDrawingIsReportedWithItsLine) {
  const std::pair<std::string, const char*> cases[] = {
      {"short_box", "broken.svg:2: expected four numbers"},
      {"wide_borders", "broken.svg:3: expected the borders"},
      {"lost_shape", "broken.svg:4: art/samples/parts.svg has nothing with the id \"stalk\""},
      {"endless", "broken.svg:5: this shape uses itself"},
  };
  for (const auto& broken : cases) {
    // Finding and composing both happen inside the lambda, so the error may come from either step.
    // Only the part with the file, the line and the cause is compared.
    EXPECT_THAT([&] { ComposeSvg(Sprite::Find("samples/broken#" + broken.first)); },
                ThrowsMessage<ContentError>(HasSubstr(broken.second)));
  }
}

// A drawing's document carries only the style rules that can apply to its classes.
TEST(Sprite, ADocumentKeepsTheStyleRulesThatMayApply) {
  struct Case {
    const char* sprite;
    std::vector<const char*> kept;
    std::vector<const char*> dropped;
  };
  // The fill colour tells the plain ".skin" rule from the one under ".ripe". For the flag, the
  // absence of ".skin {" rules out both, because ".ripe .skin {" contains it.
  const Case cases[] = {
      {"samples/shapes#flag", {".jam { fill:", ".milk { fill:"}, {".denim {", ".skin {"}},
      {"samples/shapes#berry", {".skin { fill:#66B862 }"}, {".ripe .skin", ".jam {"}},
      {"samples/shapes#berry.ripe", {".skin { fill:#66B862 }", ".ripe .skin { fill:#F4667B }"}, {}},
  };
  for (const Case& one : cases) {
    const std::string document = ComposeSvg(Sprite::Find(one.sprite));
    for (const char* rule : one.kept) EXPECT_THAT(document, HasSubstr(rule)) << one.sprite;
    for (const char* rule : one.dropped) EXPECT_THAT(document, testing::Not(HasSubstr(rule))) << one.sprite;
  }
}

TEST(Strings, TranslationsTakeTheEnglishLookAndFallBackOnTheEnglishWords) {
  // The words are Japanese, while the size and the colour are those of the English entry.
  const StyledText japanese = Strings::Styled("sample_greeting", "ja");
  EXPECT_EQ(japanese.words, "おはよう");
  EXPECT_EQ(japanese.style.size, 8);
  EXPECT_EQ(japanese.style.language, "ja");
  EXPECT_EQ(japanese.color, Color::Hex(0xD04863));
  // This string has no Japanese words, so the English ones come back.
  EXPECT_EQ(Strings::Get("sample_two_lines", "ja"), "One\ntwo\nthree");

  UseRealFonts();
  const Sprite picture = Strings::Picture("sample_greeting", "ja");
  // Four characters, each 0.08 wide, make 0.32, with 0.02 allowed for the font's own measures.
  EXPECT_NEAR(picture.Size().x, 4 * 0.08F, 0.02F);
  // The pivot lies on the left edge, halfway up.
  EXPECT_EQ(picture.Pivot(), Vec2(0, 0.5F));
}

}  // namespace
}  // namespace kobalune

/*
 * Lets figures speak and show feelings, then checks timing, placement and which remark wins. A
 * figure holds at most one balloon and one icon, reached through its speech and feel members,
 * which turn false once these are gone. Small talk gives way to what is already there, while other
 * remarks replace it. Places are settled as frames pass, so tests step before they compare bounds.
 */
#include "game/characters/speech.h"

#include "game/characters/feels.h"
#include "game/data/converter.h"
#include "platform/graphics/typesetter.h"
#include "support/cast_test.h"

namespace kobalune {
namespace {

using BalloonTest = CastTest;

TEST_F(BalloonTest, TypesStaysAndCallsBackOnce) {
  int ends = 0;
  dog->SetDesignedSpeech(SpeechPattern::WELCOME, 2, {dog, [&ends](Ref<Speech>) { ++ends; }});
  // Letters appear one after another, so a quarter of a second shows three of seven.
  Wait(0.25);
  EXPECT_EQ(dog->speech->text->text, "WEL");
  // At 2.45 seconds the balloon still stands, past the 2 it was given, because typing takes time
  // of its own. It has to be gone by 2.85.
  Wait(2.2);
  EXPECT_EQ(dog->speech->text->text, "WELCOME");
  ASSERT_TRUE(WaitUntil([&] { return !dog->speech; }, 0.4));
  // Removing a balloon that has already gone must not run the callback a second time.
  dog->RemoveSpeech();
  EXPECT_EQ(ends, 1);
}

TEST_F(BalloonTest, SmallTalkYieldsWhileOtherRemarksReplace) {
  int ends = 0;
  dog->SetDesignedSpeech(SpeechPattern::HI, Speech::kForever, {dog, [&ends](Ref<Speech>) { ++ends; }});
  Wait(5);
  // This remark is small talk and leaves even a balloon without a time limit alone. The full
  // speech below replaces it and so ends it, which runs its callback.
  dog->SetHappySpeech();
  EXPECT_EQ(dog->speech->text_pattern, SpeechPattern::HI);
  dog->SetFullSpeech();
  Step();
  EXPECT_EQ(dog->speech->text_pattern, SpeechPattern::FULL);
  EXPECT_EQ(dog->Owner()->Gather<Speech>().Count(), 1);
  EXPECT_EQ(ends, 1);
}

TEST_F(BalloonTest, SmallTalkTurnsAsideFromAnotherBalloonOrKeepsQuiet) {
  const Ref<Character> left = stage->AddFigure(CharacterType::Dog, 1);
  const Ref<Character> between = stage->AddFigure(CharacterType::Dog, 2);
  dog->SetPosition({0, 0});
  left->SetPosition({-0.1F, 0});
  between->SetPosition({-0.05F, 0});
  // The order decides the outcome: dog speaks first on the usual side, left finds that taken and
  // turns, and between has no free side and stays silent.
  for (const Ref<Character>& figure : {dog, left, between}) figure->SetGreetingSpeech(false);
  EXPECT_FALSE(dog->speech->bg->flip_x);
  ASSERT_TRUE(left->speech);
  EXPECT_TRUE(left->speech->bg->flip_x);
  EXPECT_FALSE(left->speech->bg->WorldBounds().Overlaps(dog->speech->bg->WorldBounds()));
  EXPECT_FALSE(between->speech);

  // This is no small talk, so it is shown even where there is no room.
  between->SetFullSpeech();
  ASSERT_TRUE(between->speech);
  EXPECT_EQ(between->speech->text_pattern, SpeechPattern::FULL);
}

// Neighbours' icons and balloons keep off one another once a frame has passed.
TEST_F(BalloonTest, IconsAndBalloonsOfNeighboursKeepApart) {
  const Ref<Character> beside = stage->AddFigure(CharacterType::Dog, 1);
  dog->SetPosition({0, 0});
  beside->SetPosition({0.05F, 0});
  dog->SetBan();
  beside->SetBan();
  ASSERT_TRUE(dog->feel->OpenBounds() && beside->feel->OpenBounds());
  // Both icons start in the same place above their heads, and only the next frame moves them
  // apart.
  EXPECT_TRUE(dog->feel->OpenBounds()->Overlaps(*beside->feel->OpenBounds()));
  Step();
  EXPECT_FALSE(dog->feel->OpenBounds()->Overlaps(*beside->feel->OpenBounds()));

  beside->SetFullSpeech();
  Step();
  const Box balloon = beside->speech->bg->WorldBounds();
  EXPECT_TRUE(beside->speech->bg->enabled);
  for (const Ref<Character>& figure : {dog, beside}) EXPECT_FALSE(balloon.Overlaps(*figure->feel->OpenBounds()));
}

// A balloon shows whole inside its frame: it turns to its figure's other side, or else moves in, rather than be cut
// off at an edge, and it hides only while its figure stands outside the frame.
TEST_F(BalloonTest, ShowsWholeInsideItsFrameAndHidesOnlyOutsideIt) {
  struct Case {
    // Turned tells whether the balloon must end up mirrored. At x = 1.9 only 0.1 is left to the
    // edge at 2, so it turns, while a text too wide for either side is shifted instead.
    SpeechPattern saying = SpeechPattern::None;
    Vec2 feet;
    bool turned = false;
  };
  const Case cases[] = {
      {SpeechPattern::HELLO, {1.3F, 0.2F}, false},              // room enough
      {SpeechPattern::HELLO, {1.9F, 0.2F}, true},               // by the right edge
      {SpeechPattern::HELLO, {1.3F, 0.9F}, false},              // under the top
      {SpeechPattern::TUTORIAL_FINISHED, {1.6F, 0.2F}, false},  // too wide for either side
      {SpeechPattern::TUTORIAL_FINISHED, {1.05F, 0.9F}, false},
  };
  const Box frame{{1, 0}, {2, 1}};
  for (const Case& one : cases) {
    SCOPED_TRACE(Converter::TextPatternStr(one.saying));
    dog->SetPosition({0, 0});
    dog->SetDesignedSpeech(one.saying, 5);
    dog->speech->SetMask(frame.min, frame.Size());
    // The text is still empty after half a second outside, so nobody misses the beginning when the
    // figure walks in.
    Wait(0.5);
    EXPECT_FALSE(dog->speech->bg->enabled) << "outside the frame";
    EXPECT_EQ(dog->speech->text->text, "");
    dog->SetPosition(one.feet);
    // Together with the half second before, this stays within the 5 seconds given, so the balloon
    // cannot have expired.
    Wait(2);
    EXPECT_TRUE(dog->speech->bg->enabled);
    EXPECT_EQ(dog->speech->text->text, Converter::TextPatternStr(one.saying));
    EXPECT_TRUE(frame.Contains(dog->speech->bg->WorldBounds())) << one.feet.x << " " << one.feet.y;
    EXPECT_EQ(dog->speech->bg->flip_x, one.turned);
  }
  dog->SetDesignedSpeech(SpeechPattern::HELLO, 5);
  dog->speech->SetMask(frame.min, frame.Size());
  // The corner pushes the balloon off its usual place, and the move to open space must undo that
  // completely instead of adding to it. Only the sign of x may differ, as the balloon may stay
  // turned.
  dog->SetPosition({1.95F, 0.9F});
  Step();
  dog->SetPosition({1.5F, 0.2F});
  Step();
  const Vec2 tail = dog->speech->Owner()->position;
  EXPECT_EQ(Vec2(std::abs(tail.x), tail.y), Speech::CharacterPos) << "back at the head, away from the edges";
}

TEST_F(BalloonTest, EverySayingFitsItsBalloon) {
  // Widths depend on the glyphs, so the check means something only with the fonts that are really
  // drawn.
  UseRealFonts();
  for (const SpeechPattern saying : EnumValues<SpeechPattern>()) {
    dog->SetDesignedSpeech(saying, 1);
    EXPECT_GE(dog->speech->text->Owner()->position.x, 0.03F) << Converter::TextPatternStr(saying);
  }
}

TEST_F(BalloonTest, AFeelIconKeepsItsTimeMakesRoomAndExpires) {
  dog->SetBan();
  const Ref<Feels> ban = dog->feel;
  Wait(1.5);
  // A repeated ban keeps the running icon and its clock. At 1.5 + 0.6 = 2.1 seconds it is gone,
  // which a restart at 1.5 would have put off.
  dog->SetBan();
  dog->SetFullSpeech();
  // With a balloon open, the icon has to move to a height of 0.32 to make room.
  dog->AdjustFeelPos();
  EXPECT_EQ(ban->Owner()->position.y, 0.32F);
  Wait(0.6);
  EXPECT_FALSE(dog->feel);

  dog->SetFeeldissatisfied();
  dog->SetImpassable();
  Step();
  // The later feeling replaces the earlier one, and no second icon stays behind.
  EXPECT_EQ(dog->feel->type, FeelsType::Impassable);
  EXPECT_EQ(dog->Owner()->Gather<Feels>().Count(), 1);
  dog->ignore_feel = true;
  // With ignore_feel set, a new feeling is not shown, and the icon that was up goes as well.
  dog->SetHungry();
  EXPECT_FALSE(dog->feel);
}

}  // namespace
}  // namespace kobalune

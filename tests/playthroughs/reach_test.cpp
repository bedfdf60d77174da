#include <fstream>
#include <set>

#include "game/scene/button_type.h"
#include "game/scene/field_type.h"
#include "support/playthrough.h"

// Runs after all other tests of a run, and reads the play-throughs' notes. It skips when only some of the tests ran,
// or when nothing asked for notes.
namespace kobalune {
namespace {

// Kinds of button that no player can reach, and why.
const std::set<std::string> kUnreachable = {
    // Nothing in the game makes a button of these kinds: no screen offers a video for them, no popup gives coins or
    // recommends anything, and a dog's bar has no buttons for its skills' experience or for the fridge.
    "WatchDeliveryVideo", "ShowDeliveryVideo", "MainChangeMovie", "PuzzleCoinDouble", "PuzzleWaitMovie",
    "DigVideoDouble", "DigVideoShort", "CoinPresentOK", "CoinPresentCancel", "RewardCancel", "Recommend",
    "SkillCooking", "SkillFlyer", "SkillHarvest", "StatusFridge",
    // The makeover panel keeps its paint button hidden, so the painting mode has no way in.
    "RunPaint", "PaintSet", "PaintReset", "PaintSelectPalette", "PaintSelectWagon", "PaintFinished",
    // The settings show the developer panel's button only when their content is changed to.
    "Debug"};

struct Notes {
  std::set<std::string> buttons;
  std::set<std::string> screens;
  List<std::string> missing;
};

bool IsDisabled(const testing::TestInfo& test) {
  return std::string_view(test.name()).starts_with("DISABLED_") ||
         std::string_view(test.test_suite_name()).starts_with("DISABLED_");
}

Notes ReadNotes() {
  Notes notes;
  const testing::UnitTest& all = *testing::UnitTest::GetInstance();
  for (int suite = 0; suite < all.total_test_suite_count(); ++suite) {
    const testing::TestSuite& tests = *all.GetTestSuite(suite);
    for (int index = 0; index < tests.total_test_count(); ++index) {
      const testing::TestInfo& test = *tests.GetTestInfo(index);
      if (IsDisabled(test)) continue;
      std::ifstream file(PressRecordOf(test));
      if (!file) notes.missing.push_back(fmt::format("{}.{}", test.test_suite_name(), test.name()));
      for (std::string kind, name; file >> kind >> name;)
        (kind == "button" ? notes.buttons : notes.screens).insert(name);
    }
  }
  return notes;
}

// The named members; the gaps between their numbers have no name.
template <class Kind>
std::set<std::string> NamesOf() {
  std::set<std::string> names;
  for (const Kind kind : EnumValues<Kind>()) {
    if (!EnumName(kind).empty()) names.insert(std::string(EnumName(kind)));
  }
  return names;
}

std::set<std::string> Without(const std::set<std::string>& all, const std::set<std::string>& seen) {
  std::set<std::string> left;
  std::set_difference(all.begin(), all.end(), seen.begin(), seen.end(), std::inserter(left, left.end()));
  return left;
}

TEST(DISABLED_Reach, ThePlaythroughsPressEveryKindOfButtonAndOpenEveryScreen) {
  if (PressRecords().empty()) GTEST_SKIP() << "the play-throughs were not asked for notes";
  const Notes notes = ReadNotes();
  if (!notes.missing.empty()) GTEST_SKIP() << "not all tests ran, as " << notes.missing.front() << " did not";

  EXPECT_THAT(Without(kUnreachable, NamesOf<ButtonType>()), testing::IsEmpty()) << "no such kinds";
  const std::set<std::string> reachable = Without(NamesOf<ButtonType>(), kUnreachable);
  EXPECT_THAT(Without(reachable, notes.buttons), testing::IsEmpty()) << "no play-through presses these";
  EXPECT_THAT(Without(NamesOf<FieldType>(), notes.screens), testing::IsEmpty()) << "no play-through opens these";
}

}  // namespace
}  // namespace kobalune

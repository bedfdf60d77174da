#include "platform/graphics/covers.h"

#include <gtest/gtest.h>

#include <array>

namespace kobalune {
namespace {

using Pieces = std::vector<std::array<int, 5>>;

constexpr SDL_Rect kPart{0, 0, 100, 100};

// The covers over a scene of so many things that each paint all of the part, before them all.
Covers With(std::initializer_list<std::pair<size_t, SDL_Rect>> covers, int layers = 12) {
  Covers all;
  for (int layer = 0; layer < layers; ++layer) all.AddPainted(1, kPart);
  for (const auto& [place, rect] : covers) all.Add(place, rect);
  return all;
}

// Pieces tile the part, side by side pieces that begin alike are one, and each begins with the last cover over it. A
// piece costs the drawing calls of all that reaches into it again, so a cover over only some of the part that hides
// less than three times what the part holds does not cut it.
TEST(Covers, APartIsCutIntoPiecesThatBeginWithTheLastCoverOverThem) {
  const struct {
    const char* what;
    Covers covers;
    Pieces pieces;
  } cases[] = {
      {"no cover", With({}), {{0, 0, 100, 100, 0}}},
      {"one over all of it and beyond", With({{4, {-10, -10, 200, 200}}}), {{0, 0, 100, 100, 4}}},
      {"one in the middle",
       With({{3, {25, 25, 50, 50}}}),
       {{0, 0, 100, 25, 0}, {0, 25, 25, 50, 0}, {25, 25, 50, 50, 3}, {75, 25, 25, 50, 0}, {0, 75, 100, 25, 0}}},
      {"a later one within an earlier one",
       With({{2, {0, 0, 100, 100}}, {7, {0, 50, 100, 50}}}),
       {{0, 0, 100, 50, 2}, {0, 50, 100, 50, 7}}},
      {"an earlier one within a later one",
       With({{2, {0, 50, 100, 50}}, {7, {0, 0, 100, 100}}}),
       {{0, 0, 100, 100, 7}}},
      {"two side by side down the part",
       With({{2, {0, -5, 40, 200}}, {5, {40, -5, 60, 200}}}),
       {{0, 0, 40, 100, 2}, {40, 0, 60, 100, 5}}},
      {"one too small to cut along", With({{2, {10, 10, 20, 20}}}), {{0, 0, 100, 100, 0}}},
      {"one in the middle of a shallow scene", With({{3, {25, 25, 50, 50}}}, 1), {{0, 0, 100, 100, 0}}},
      {"one over most of a shallow scene", With({{4, {0, 0, 100, 90}}}, 2), {{0, 0, 100, 100, 0}}},
      {"one over most of a scene just deep enough",
       With({{4, {0, 0, 100, 90}}}, 4),
       {{0, 0, 100, 90, 4}, {0, 90, 100, 10, 0}}},
      {"one over all of a shallow scene", With({{4, {-10, -10, 200, 200}}}, 1), {{0, 0, 100, 100, 4}}},
  };
  std::vector<Covers::Piece> pieces;
  for (const auto& test : cases) {
    test.covers.Cut(kPart, pieces);
    Pieces listed;
    for (const auto& [rect, start] : pieces)
      listed.push_back({rect.x, rect.y, rect.w, rect.h, static_cast<int>(start)});
    EXPECT_EQ(listed, test.pieces) << test.what;
  }
}

// Only a later cover hides, and only what lies wholly within it; within a piece, all before its start is hidden.
TEST(Covers, OnlyWhatLiesWhollyUnderALaterCoverIsHidden) {
  const Covers frame = With({{3, {0, 0, 50, 100}}, {6, {50, 0, 50, 50}}});
  EXPECT_TRUE(frame.Hides(1, {10, 10, 20, 20}));
  EXPECT_FALSE(frame.Hides(3, {10, 10, 20, 20})) << "the cover itself";
  EXPECT_FALSE(frame.Hides(4, {10, 10, 20, 20})) << "painted after the cover";
  EXPECT_FALSE(frame.Hides(1, {40, 10, 20, 20})) << "under two covers, but not wholly under either";
  EXPECT_TRUE(frame.Hides(5, {60, 10, 20, 20}));

  Covers piece;
  piece.Narrow(frame, {{50, 0, 50, 50}, 6});
  EXPECT_TRUE(piece.Hides(5, {90, 90, 50, 50})) << "before the start";
  EXPECT_FALSE(piece.Hides(6, {60, 10, 20, 20}));
}

}  // namespace
}  // namespace kobalune

#include "game/characters/character_in_crowd.h"

#include "game/characters/character_steps.h"

namespace kobalune {
namespace {

constexpr int kStrollTries = 12;
// Neighbours stand no further apart than this, so that a few keep together.
constexpr float kWidestSpacing = 0.34F;

// Where each of `count` figures of a row stands, from the left, on a span of the floor.
float Spacing(int count, float span) {
  return count < 2 ? 0 : std::min(kWidestSpacing, span / static_cast<float>(count - 1));
}

}  // namespace

void SpreadOut(List<Ref<Character>> figures, const Corner& floor) {
  if (figures.Count() < 2) return;
  std::ranges::sort(figures, {}, [](const Ref<Character>& figure) { return -figure->Position().y; });
  const Vec2 half = figures[0]->region->GetSize() / 2;
  const float left = floor.left + half.x;
  const float right = floor.right - half.x;
  const float back = floor.top - half.y;
  const float front = floor.bottom + half.y;
  const int count = figures.Count();
  const int widest_row = 1 + static_cast<int>((right - left) / Character::kClearance.x);
  const int deepest = 1 + static_cast<int>((back - front) / Character::kClearance.y);
  const int rows = std::clamp((count + widest_row - 1) / widest_row, 1, deepest);
  const float row_gap = rows > 1 ? (back - front) / static_cast<float>(rows - 1) : 0;
  // In a single row the depth alternates, a quarter of a clearance apart where the floor allows.
  const float nearer = std::min(back, front + Character::kClearance.y / 4);
  for (int placed = 0, row = 0; row < rows; ++row) {
    const int in_row = (count - placed) / (rows - row);
    const float spacing = Spacing(in_row, right - left);
    const float slack = (right - left - spacing * static_cast<float>(in_row - 1)) / 2;
    // Every other row is set off by half a step, so that the rows do not line up like soldiers.
    const float first = left + slack + (row % 2 == 1 ? std::min(spacing / 2, slack) : 0);
    for (int place = 0; place < in_row; ++place, ++placed) {
      const float y = rows > 1 ? back - row_gap * static_cast<float>(row) : (place % 2 == 0 ? nearer : back);
      const Vec2 spot{first + spacing * static_cast<float>(place), y};
      Character& figure = *figures[placed];
      if (figure.AvailablePos(spot)) figure.SetPosition(spot);
    }
  }
}

void CharacterInCrowd::Update() {
  const bool stood = state == State::Stay;
  Character::Update();
  if (!stood || state != State::Move || target.purpose != Purpose::None) return;
  // A dog never strolls to where it would cover more of another than it does now.
  const float here = RoomAt(Position());
  for (int tries = 0; RoomAt(NextStand()) < here; ++tries) {
    if (tries == kStrollTries) {
      target.RouteClear();
      return steps::Idle(*this);
    }
    SetStateMove();
  }
}

}  // namespace kobalune

#include "play/player.h"

namespace kobalune {
namespace {

// Of a hundred moves; the rest are taps.
constexpr int kDrags = 25;
constexpr int kBackKeys = 4;
constexpr int kAbsences = 1;
constexpr int kAimedOfAHundred = 88;

constexpr Array<double, 6> kAbsenceSeconds = {2, 20, 45, 59, 61, 4000};
// Hasty moves meet screens that are still opening; slow ones let the game get somewhere.
constexpr Array<int, 8> kFramesBetweenMoves = {0, 2, 8, 20, 30, 45, 80, 160};

}  // namespace

// What random moves press and open says nothing of what a play-through reaches, so it is forgotten.
void Player::Monkey(double seconds) {
  const auto noted = std::pair(pressed, screens);
  const int64_t last_frame = world.frame + std::llround(seconds * Time::kFramesPerSecond);
  while (world.frame < last_frame) {
    MonkeyMove();
    Step(kFramesBetweenMoves[whims.Range(0, kFramesBetweenMoves.Count())]);
  }
  std::tie(pressed, screens) = noted;
}

void Player::MonkeyMove() {
  int roll = whims.Range(0, 100);
  if ((roll -= kAbsences) < 0) return Away(kAbsenceSeconds[whims.Range(0, kAbsenceSeconds.Count())]);
  if ((roll -= kBackKeys) < 0) return Back();
  const Vec2 point = MonkeyAim();
  roll < kDrags ? Drag(point, MonkeyAim()) : Tap(point);
}

Vec2 Player::MonkeyAim() {
  List<const BoxCollider*> candidates;
  if (whims.Range(0, 100) < kAimedOfAHundred) {
    BoxCollider::All().ForEach([&candidates](const BoxCollider& collider) { candidates.push_back(&collider); });
  }
  while (!candidates.empty()) {
    std::swap(candidates[whims.Range(0, candidates.Count())], candidates.back());
    if (const std::optional<Vec2> point = ReachCollider(*candidates.back())) return *point;
    candidates.pop_back();
  }
  const float x = whims.Range(0.0F, window_size.x);
  return {x, whims.Range(0.0F, window_size.y)};
}

}  // namespace kobalune

#include "game/characters/character_in_crowd.h"

#include "game/characters/character_steps.h"
#include "game/scene/territory.h"

namespace kobalune {
namespace {

// A dog that stands nearer than this to another, both ways, covers it.
constexpr Vec2 kClearance{0.26F, 0.28F};
constexpr int kStrollTries = 12;

Vec2 NextStand(const Character& dog) {
  const bool walks = dog.state == CharacterState::Move && dog.target.RouteCount() > 0;
  return walks ? dog.target.route.back() : dog.Position();
}

bool IsCrowded(const Character& dog, Vec2 place) {
  const List<Ref<Character>>& all = dog.territory->characters;
  return std::any_of(all.begin(), all.end(), [&](Ref<Character> other) {
    const Vec2 gap = NextStand(*other) - place;
    return other != &dog && std::abs(gap.x) < kClearance.x && std::abs(gap.y) < kClearance.y;
  });
}

}  // namespace

void CharacterInCrowd::Update() {
  const bool stood = state == State::Stay;
  Character::Update();
  if (!stood || state != State::Move || target.purpose != Purpose::None) return;
  for (int tries = 0; IsCrowded(*this, NextStand(*this)); ++tries) {
    if (tries == kStrollTries) {
      // With no free place left, a dog that is covered already loses nothing by moving.
      if (IsCrowded(*this, Position())) return;
      target.RouteClear();
      return steps::Idle(*this);
    }
    SetStateMove();
  }
}

}  // namespace kobalune

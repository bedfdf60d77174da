#include "game/characters/character_jobs_plus.h"

#include "game/characters/character_steps.h"
#include "game/staff/field_jobs_plus.h"

namespace kobalune {
namespace {

// A dog that stands nearer than this to another, both ways, covers it.
constexpr Vec2 kClearance{0.26F, 0.28F};
constexpr int kStrollTries = 12;

Vec2 NextStand(const Character& dog) {
  const bool walks = dog.state == CharacterState::Move && dog.target.RouteCount() > 0;
  return walks ? dog.target.route.back() : dog.Position();
}

bool WouldCover(const Character& dog, const List<Ref<Character>>& all) {
  return std::any_of(all.begin(), all.end(), [&dog](Ref<Character> other) {
    const Vec2 gap = NextStand(*other) - NextStand(dog);
    return other != &dog && std::abs(gap.x) < kClearance.x && std::abs(gap.y) < kClearance.y;
  });
}

}  // namespace

Ref<CharacterJobsPlus> CharacterJobsPlus::CreateJobsPlus(Ref<FieldJobsPlus> screen, Type kind, int kind_id) {
  const Ref<CharacterJobsPlus> dog = Create<CharacterJobsPlus>(screen, kind, kind_id);
  dog->field = screen;
  return dog;
}

// Candidates stroll only to places where they can be seen.
void CharacterJobsPlus::Update() {
  const bool stood = state == State::Stay;
  Character::Update();
  if (!stood || state != State::Move) return;
  for (int tries = 0; WouldCover(*this, field->dogs); ++tries) {
    if (tries == kStrollTries) {
      target.RouteClear();
      return steps::Idle(*this);
    }
    SetStateMove();
  }
}

// A carried dog is lifted out of the window.
void CharacterJobsPlus::OnCarry(Ref<TouchEvent> finger) {
  Character::OnCarry(finger);
  CorrectZPos();
  CustomMask(MaskMode::None, MaterialType::CharacterNoLighting, Layer::Field);
}

void CharacterJobsPlus::OnCarryEnd(Ref<TouchEvent> finger) {
  Character::OnCarryEnd(finger);
  CustomMask(MaskMode::Inside, MaterialType::CharacterNoLighting, Layer::Field);
}

void CharacterJobsPlus::OnTouch(Ref<TouchEvent> /*finger*/) { field->TouchDogs(this); }

}  // namespace kobalune

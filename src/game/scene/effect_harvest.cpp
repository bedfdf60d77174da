/*
 * Drives a harvested food through a chain of states, one movement step per frame. Init places it
 * and starts the chain; Update then lifts it, flies it to the goal, bounces it up and drops it
 * back. Land runs the callback, and the object lives on until its last particles have played out.
 */
#include "game/scene/effect_harvest.h"

#include "game/data/sprite_common.h"
#include "game/data/utils.h"
#include "game/scene/sound.h"

namespace kobalune {
namespace {

constexpr Vec2 kJump{0, 0.1F};
constexpr Vec2 kBounce{0, 0.03F};
// Distances a frame; the flight gains this much speed with each one.
constexpr float kRiseSpeed = 0.01F;
constexpr float kDropSpeed = 0.02F;
constexpr float kFlightGain = 0.05F;

}  // namespace

KOBALUNE_COMPONENT(EffectHarvest);

void EffectHarvest::Init(Vec2 start_pos, Vec2 end, FoodType type, Callback<> callback) {
  Owner()->Get<SpriteRenderer>("sprite")->sprite = SpriteCommon::GetFood(type);
  Owner()->position = start_pos;
  jump_pos = start_pos + kJump;
  end_pos = end;
  end_callback = std::move(callback);
  state = State::JUMP;
  Sound::PlaySe(SeType::Swing);
}

void EffectHarvest::Update() {
  switch (state) {
    case State::INIT:
      break;
    case State::JUMP:
      if (Utils::MoveTowards(Owner(), jump_pos, kRiseSpeed)) state = State::BASKET;
      break;
    case State::BASKET:
      // The speed grows with each frame of flight: 0, 0.05, 0.1, 0.15 and so on, which makes 0.3
      // after four frames.
      if (!Utils::MoveTowards(Owner(), end_pos, static_cast<float>(count++) * kFlightGain)) break;
      Owner()->Get<ParticleSystem>("effect1")->Stop();
      state = State::BOUND;
      break;
    case State::BOUND:
      if (Utils::MoveTowards(Owner(), end_pos + kBounce, kRiseSpeed)) state = State::END;
      break;
    case State::END:
      if (Utils::MoveTowards(Owner(), end_pos, kDropSpeed)) Land();
      break;
    case State::EFFECT:
      if (!Owner()->Get<ParticleSystem>("effect2")->IsPlaying()) Owner()->Destroy();
      break;
  }
}

void EffectHarvest::Land() {
  state = State::EFFECT;
  // The empty sprite hides the food while its object stays alive to carry effect2.
  Owner()->Get<SpriteRenderer>("sprite")->sprite = {};
  Owner()->Get<ParticleSystem>("effect2")->Play();
  Sound::PlaySe(SeType::Storage);
  end_callback();
}

}  // namespace kobalune

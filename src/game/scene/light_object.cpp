/*
 * Fades a sprite's alpha between a lit and an unlit level. Init picks the state from the time of
 * day, and later switches come through LightUp, LightDown and LightDownImmediate. Each goes
 * through PrepareSwitch, which stops the running fade first, so two routines never work on the
 * same alpha.
 */
#include "game/scene/light_object.h"

#include "game/data/data.h"
#include "game/scene/date_manager.h"

namespace kobalune {
namespace {

constexpr float kFadeInterval = 0.1F;
constexpr float kFadeStep = 0.1F;

bool IsGlowOfClosedPool(Sprite sprite) {
  const Data* data = Data::instance;
  // The data may not exist yet, in which case no sprite counts as the pool's glow.
  return data != nullptr && data->main_place == Place::VILLA_AREA && sprite.Name().ends_with("villa_bg_pool_water") &&
         data->villa_data.unlock_space != VillaData::Space_pool;
}

}  // namespace

KOBALUNE_COMPONENT(LightObject);

void LightObject::Declare(Fields& fields) {
  fields("lightdown_alpha", lightdown_alpha);
  fields("lightup_alpha", lightup_alpha);
  fields("invisibe_wagon_appearance", invisibe_wagon_appearance);
  fields("disabled", disabled);
}

void LightObject::Init(Ref<Manager> /*manager*/) {
  renderer = Owner()->Get<SpriteRenderer>();
  Owner()->SetActive(true);
  if (DateManager::GetTimeZone() == TimeZone::Night) {
    LightUp();
  } else {
    LightDownImmediate();
  }
}

void LightObject::SetData(Sprite sprite, Vec2 size, Color color, float down_alpha, float up_alpha) {
  renderer->sprite = sprite;
  renderer->size = size;
  renderer->color = color;
  lightdown_alpha = down_alpha;
  lightup_alpha = up_alpha;
}

// Ends a running fade, and tells whether the light follows the day at all.
bool LightObject::PrepareSwitch() {
  // Before Init has found the renderer, a switch does nothing.
  if (!renderer) return false;
  // A zero scale hides the glow whatever its alpha or the renderer's state.
  if (IsGlowOfClosedPool(renderer->sprite)) Owner()->scale = {};
  Shutdown();
  return !disabled;
}

void LightObject::LightUp() {
  if (PrepareSwitch()) lighting_routine = StartRoutine(Rise());
}

void LightObject::LightDown() {
  if (PrepareSwitch()) lighting_routine = StartRoutine(Fall());
}

void LightObject::LightDownImmediate() {
  if (!PrepareSwitch()) return;
  renderer->color.a = lightdown_alpha;
  renderer->enabled = false;
}

void LightObject::SetEnabled(bool on) {
  // Works through the scale because the fades switch the renderer on and off themselves.
  if (invisibe_wagon_appearance) Owner()->scale = on ? Vec2(1, 1) : Vec2();
}

// Starts from the present alpha, so a fade broken off halfway turns round without a jump. From 0
// to 1 it takes about ten steps, or one second.
Routine LightObject::Rise() {
  renderer->enabled = true;
  while (renderer->color.a < lightup_alpha) {
    co_await WaitSeconds{kFadeInterval};
    // The clamp lands exactly on the target, which ends the loop.
    renderer->color.a = std::min(renderer->color.a + kFadeStep, lightup_alpha);
  }
}

Routine LightObject::Fall() {
  renderer->enabled = true;
  while (renderer->color.a > lightdown_alpha) {
    co_await WaitSeconds{kFadeInterval};
    renderer->color.a = std::max(renderer->color.a - kFadeStep, lightdown_alpha);
  }
  // Only switched off after the last step, so that the whole fade is seen. A light already at its
  // lower level goes off at once.
  renderer->enabled = false;
}

}  // namespace kobalune

/*
 * Makes prefab shows of particles or rising numbers, and polls them each frame until they are
 * spent. The static makers place an instance and set running; until then Update does nothing. Once
 * running, Update steers coins first and then lets IsSpent decide whether Finish destroys the
 * owner and runs finish_call.
 */
#include "game/scene/effect.h"

#include <fmt/core.h>

#include "game/data/utils.h"
#include "game/scene/custom_text.h"
#include "game/scene/manager.h"
#include "game/scene/sound.h"

namespace kobalune {
namespace {

// A coin tumbles freely until only this share of its life is left.
constexpr float kFlightShare = 0.6F;
// A coin has arrived within this squared distance of the counter, and then has this long to live.
constexpr float kArrivalSquared = 0.05F;
constexpr float kLastMoment = 0.01F;

}  // namespace

KOBALUNE_COMPONENT(Effect);

void Effect::Declare(Fields& fields) { fields("auto_destroy", auto_destroy); }

Ref<Effect> Effect::Coin(int coin, int count, Vec2 pos, Ref<Object> target, Color color) {
  const Ref<Effect> effect = Announce("Prefab/Common/effect_coin", eType::COIN, coin, pos, color);
  effect->target = target;
  const Ref<ParticleSystem> system = effect->Owner()->Get<ParticleSystem>();
  // The capacity must match the burst, or the system could not hold all the coins at once.
  system->burst = system->max_particles = count;
  system->Play();
  Sound::PlaySe(SeType::Coin);
  return effect;
}

Ref<Effect> Effect::Value(int value, Vec2 pos, Color color) {
  return Announce("Prefab/Common/effect_num", eType::VALUE, value, pos, color);
}

Ref<Effect> Effect::Run(Template prefab, Vec2 pos, Ref<Object> parent) {
  const Ref<Effect> effect = prefab.Instantiate<Effect>(parent);
  effect->Owner()->SetWorldPosition(pos);
  effect->Owner()->Get<ParticleSystem>()->Play();
  effect->running = true;
  return effect;
}

// The prefab goes under the scene manager's object, so Manager::instance must be set before this
// is called.
Ref<Effect> Effect::Announce(std::string_view path, eType kind, int value, Vec2 pos, Color color) {
  const Ref<Effect> effect = Utils::Load<Effect>(path, Manager::instance->Owner());
  effect->type = kind;
  effect->running = true;
  effect->Owner()->position = pos;
  const Ref<CustomText> text = effect->Owner()->Get<CustomText>("text");
  text->SetText(fmt::format("+{}", value));
  text->SetColor(color);
  return effect;
}

void Effect::SetLayer(Layer layer) { Utils::SetLayer(Owner(), layer); }
void Effect::SetOrderInLayer(int base) { Utils::SetOrderInLayer(Owner(), base); }

void Effect::Update() {
  if (!running) return;
  if (type == eType::COIN) FlyCoins();
  if (IsSpent()) Finish();
}

// The older a coin is, the more of its remaining way it covers in a frame.
void Effect::FlyCoins() {
  if (!target) return;
  const Vec2 counter = target->WorldPosition();
  for (Particle& coin : Owner()->Get<ParticleSystem>()->particles) {
    // With a lifetime of 1 and 0.5 left, a coin covers half of its remaining way in this frame;
    // with 0.1 left it covers nine tenths.
    const float life_left = coin.remaining / coin.lifetime;
    if (life_left >= kFlightShare) continue;
    const Vec2 from = Owner()->ToWorld(coin.position);
    coin.position = Owner()->ToLocal(Lerp(from, counter, 1 - life_left));
    // The distance is taken from the place before this frame's step, so a coin that jumps to the
    // counter now is caught a frame later.
    if ((counter - from).SquaredLength() >= kArrivalSquared) continue;
    // The minimum keeps a coin that has even less time left from living longer.
    coin.remaining = std::min(coin.remaining, kLastMoment);
    coin.size = 0;
  }
}

bool Effect::IsSpent() const {
  if (type == eType::VALUE) return !Owner()->Get<ClipPlayer>()->IsPlaying();
  // A plain effect with auto_destroy off never ends by itself, so its owner object has to be
  // destroyed from elsewhere.
  if (type == eType::NORMAL && !auto_destroy) return false;
  const List<Ref<ParticleSystem>> systems = Owner()->Gather<ParticleSystem>();
  return std::none_of(systems.begin(), systems.end(), [](const auto& system) { return system->IsPlaying(); });
}

void Effect::Finish() {
  running = false;
  Owner()->Destroy();
  finish_call();
  if (type == eType::COIN) Sound::PlaySe(SeType::Coin_Arrival);
}

}  // namespace kobalune

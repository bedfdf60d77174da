/*
 * Simulates particles in steps of Time::kDelta. Update first moves and retires the living, then
 * AdvanceEmission works out how many are due and Emit creates them, so a new particle is first
 * moved in the following step. Play and Stop change only the emission state, here and below, and
 * SizeOf and AlphaOf derive the look from a particle's age.
 */
#include "engine/draw/particle_system.h"

#include "engine/content/fields.h"
#include "engine/system/random.h"
#include "engine/system/time.h"

namespace kobalune {
namespace {

// Particles draw from a source of their own, so that retuning an effect does not change how a seeded game goes.
float Draw(Vec2 range) {
  static RandomSource source(1);
  return source.Range(range.x, range.y);
}

float Age(const Particle& particle) { return std::clamp(1 - particle.remaining / particle.lifetime, 0.0F, 1.0F); }

}  // namespace

KOBALUNE_COMPONENT(ParticleSystem);

void ParticleSystem::Declare(Fields& fields) {
  Renderer::Declare(fields);
  fields("sprites", sprites);
  fields("autoplay", autoplay);
  fields("loop", loop);
  fields("duration", duration);
  fields("burst", burst);
  fields("rate", rate);
  fields("max_particles", max_particles);
  fields("area", area);
  fields("lifetime", lifetime);
  fields("speed", speed);
  fields("angle", angle);
  fields("spin", spin);
  fields("size", size);
  fields("end_scale", end_scale);
  fields("fade", fade);
  fields("gravity", gravity);
  fields("drag", drag);
  if (sprites.empty()) fields.Node().place.Fail("a particle system needs \"sprites\"");
  emitting = burst_due = autoplay;
}

void ParticleSystem::Play() {
  for (const Ref<ParticleSystem>& system : Owner()->Gather<ParticleSystem>()) {
    system->emitting = system->burst_due = true;
    system->time = system->owed = 0;
  }
}

void ParticleSystem::Stop() {
  for (const Ref<ParticleSystem>& system : Owner()->Gather<ParticleSystem>()) system->emitting = false;
}

void ParticleSystem::Update() {
  for (Particle& particle : particles) {
    // The floor of 0 keeps a strong drag from turning a particle round.
    particle.velocity = particle.velocity * std::max(0.0F, 1 - drag * Time::kDelta) - Vec2(0, gravity * Time::kDelta);
    particle.position += particle.velocity * Time::kDelta;
    particle.rotation += particle.spin * Time::kDelta;
    particle.remaining -= Time::kDelta;
  }
  particles.RemoveIf([](const Particle& particle) { return particle.remaining <= 0; });
  if (emitting) AdvanceEmission();
}

void ParticleSystem::AdvanceEmission() {
  // `owed` carries fractions over: at a rate of 10 and a step of 0.02 seconds, 0.2 is added each
  // time, so a particle appears about every fifth step. The exchange makes a burst count once.
  owed += rate * Time::kDelta + static_cast<float>(std::exchange(burst_due, false) ? burst : 0);
  Emit(static_cast<int>(owed));
  // Whole particles are struck off even where max_particles held Emit back, so no backlog builds
  // up.
  owed -= std::floor(owed);
  time = std::min(time + Time::kDelta, duration);
  if (time < duration) return;
  // Looping starts over with a fresh burst; otherwise emission ends. A duration of 0 ends in the
  // first step, after its burst has gone out.
  emitting = burst_due = loop;
  if (loop) time = 0;
}

void ParticleSystem::Emit(int count) {
  for (; count > 0 && particles.Count() < max_particles; --count) {
    Particle& particle = particles.emplace_back();
    // Should the draw give the upper end itself, the remainder wraps it to the first sprite.
    particle.sprite = sprites[static_cast<int>(Draw({0, static_cast<float>(sprites.size())})) % sprites.Count()];
    particle.position.x = Draw({-0.5F, 0.5F}) * area.x;
    particle.position.y = Draw({-0.5F, 0.5F}) * area.y;
    const Vec2 direction = Affine::Placing({}, Draw(angle), {1, 1}).x_axis;
    particle.velocity = direction * Draw(speed);
    particle.spin = Draw(spin);
    particle.size = Draw(size);
    // At least one step long, so that Age does not divide by 0.
    particle.remaining = particle.lifetime = std::max(Draw(lifetime), Time::kDelta);
  }
}

float ParticleSystem::SizeOf(const Particle& particle) const {
  return particle.size * Lerp(1, end_scale, Age(particle));
}

float ParticleSystem::AlphaOf(const Particle& particle) const {
  // With a fade of 0.25 a particle keeps full alpha until age 0.75; at age 0.9 it has 0.1 / 0.25 =
  // 0.4.
  return fade > 0 ? std::min(1.0F, (1 - Age(particle)) / fade) : 1;
}

}  // namespace kobalune

#pragma once

#include "engine/art/sprite.h"
#include "engine/core/list.h"
#include "engine/draw/renderer.h"

namespace kobalune {

struct Particle {
  Sprite sprite;
  // In the system's own space.
  Vec2 position;
  Vec2 velocity;
  float rotation = 0;
  float spin = 0;
  // The drawn length of the sprite's longer side at birth.
  float size = 0;
  float lifetime = 0;
  float remaining = 0;
};

// A small burst or stream of sprites. Fields of two numbers are ranges from which each particle draws.
class ParticleSystem final : public Renderer {
 public:
  ParticleSystem() : Renderer(Kind::Particles) {}
  void Declare(Fields& fields) override;
  void Update() override;

  // Starts from the beginning, and so do the systems below this one.
  void Play();
  // Emits no more, here and below; what is in the air lives on.
  void Stop();
  // Emitting, or with particles in the air.
  bool IsPlaying() const { return emitting || !particles.empty(); }

  // How a particle is drawn now.
  float SizeOf(const Particle& particle) const;
  float AlphaOf(const Particle& particle) const;

  List<Particle> particles;

  List<Sprite> sprites;
  bool autoplay = false;
  bool loop = false;
  float duration = 0.5F;
  // Particles at the start, and particles a second.
  int burst = 0;
  float rate = 0;
  int max_particles = 64;
  // Particles are born anywhere in this box around the object.
  Vec2 area;
  Vec2 lifetime{0.5F, 0.5F};
  Vec2 speed;
  // Degrees from the right, anticlockwise; degrees a second.
  Vec2 angle{0, 360};
  Vec2 spin;
  Vec2 size{0.1F, 0.1F};
  // The factor on the size at the end of a life, and the closing share of a life over which it fades out.
  float end_scale = 1;
  float fade = 0;
  float gravity = 0;
  // The share of its speed that a particle loses a second.
  float drag = 0;

 private:
  void Emit(int count);
  void AdvanceEmission();

  bool emitting = false;
  bool burst_due = false;
  float time = 0;
  float owed = 0;
};

}  // namespace kobalune

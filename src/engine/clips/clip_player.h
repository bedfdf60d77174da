#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/clips/clip.h"
#include "engine/core/list.h"
#include "engine/objects/component.h"

namespace kobalune {

class Puppet;

// Plays one key-frame clip at a time on its object and the objects below it. An unknown clip name is a fault.
class ClipPlayer : public Component {
 public:
  ClipPlayer();
  ~ClipPlayer() override;
  void Declare(Fields& fields) override;
  void OnEnable() override;

  // Starts at a normalised time. The pose is applied in this frame's clip step, before the late updates.
  // Speed 0 holds the pose; a negative speed runs backwards.
  void Play(std::string_view name, float new_speed = 1, float start = 0);
  // Applies one pose now, without playing and without events.
  void Sample(std::string_view name, float normalized_time);
  // Keeps the pose.
  void Stop();

  virtual bool IsPlaying() const { return playing; }
  bool IsPlaying(std::string_view name) const { return IsPlaying() && CurrentClip() == name; }
  // From 0 to 1. Once a one-shot clip has ended it reads 0.
  virtual float NormalizedTime() const;
  // The clip played last; before that, the default.
  const std::string& CurrentClip() const { return clip != nullptr ? clip->name : default_clip; }

  bool Has(std::string_view name) const { return Look(name) != nullptr; }
  float Length(std::string_view name) const { return Require(name).length; }
  // Throws a ContentError for a track whose object is missing or an event that no component answers.
  void Verify();

  float speed = 1;
  std::string default_clip;
  // Where names are looked up, last first.
  List<ClipFile> files;

 private:
  friend class World;
  friend class StateAnimator;

  static void AdvanceAll();
  static void PoseLateStarters();

  const Clip* Look(std::string_view name) const;
  const Clip& Require(std::string_view name) const;
  void Advance();
  Puppet& GetPuppet();
  void Pose(const Clip& posed_clip, double at);
  bool FireEvents(double from, double to, bool including_from);

  std::unique_ptr<Puppet> puppet;
  const Clip* clip = nullptr;
  // The clip whose pose the objects have.
  const Clip* shown = nullptr;
  double time = 0;
  // Counts the starts and stops, so that a step notices when an event has replaced its clip.
  int take = 0;
  bool playing = false;
  bool posed = false;
  bool left_start = false;
  bool reset = false;
  bool autoplay = false;
  // The component that answers the events is added at run time, so `Verify` cannot ask it.
  bool answered_later = false;
};

// A player of named states. A finished state reads 1, and one at speed 0 does not count as playing.
// Its default state plays by itself, and each state starts from the rest pose.
class StateAnimator final : public ClipPlayer {
 public:
  StateAnimator() { reset = autoplay = true; }

  using ClipPlayer::IsPlaying;
  bool IsPlaying() const override { return playing && speed != 0; }
  float NormalizedTime() const override { return clip != nullptr && !playing ? 1 : ClipPlayer::NormalizedTime(); }
};

}  // namespace kobalune

/*
 * Runs clips on objects: `Play` picks a clip, `AdvanceAll` moves each awake player on by a frame,
 * and `PoseLateStarters` poses those that started after that step. `Advance` computes the new
 * time, has the `Puppet` apply the pose and then sends the events passed on the way. Event
 * handlers may call `Play` or `Stop` or destroy the object, so `take` is compared around the sends
 * to notice that the run has ended. `clip` points into shared clip data and is set whenever
 * `playing` is.
 */
#include "engine/clips/clip_player.h"

#include <fmt/core.h>

#include "engine/clips/puppet.h"
#include "engine/content/fields.h"
#include "engine/core/roster.h"
#include "engine/objects/lifecycle.h"
#include "engine/system/time.h"

namespace kobalune {
namespace {

// Times that differ by less than this are the same moment, so that rounding never costs a clip a frame.
constexpr double kInstant = 1e-5;

Roster<ClipPlayer> players;

}  // namespace

KOBALUNE_COMPONENT(ClipPlayer);
KOBALUNE_COMPONENT(StateAnimator);

ClipPlayer::ClipPlayer() { players.Add(this); }
// Defined here because destroying the `unique_ptr` needs the complete `Puppet`, which the header
// only declares.
ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::Declare(Fields& fields) {
  fields("clips", files);
  fields("default", default_clip);
  fields("autoplay", autoplay);
  fields("reset", reset);
  fields("answered_later", answered_later);
  fields("speed", speed);
  const std::vector<const XmlNode*> own = fields.TakeElements("clip");
  // `files` is passed before the player's own clips join it, so these may use the others. Being
  // last, they also win the name lookup.
  if (!own.empty()) files.push_back(ClipFile::Inline(own, files));
  if (!default_clip.empty() && !Has(default_clip)) {
    fields.Node().place.Fail(fmt::format("there is no clip \"{}\"", default_clip));
  }
}

void ClipPlayer::OnEnable() {
  // A player that has already played something does not start again when it is re-enabled.
  if (autoplay && clip == nullptr && !default_clip.empty()) Play(default_clip, speed);
}

const Clip* ClipPlayer::Look(std::string_view name) const {
  for (auto file = files.rbegin(); file != files.rend(); ++file) {
    for (auto candidate = file->Clips().rbegin(); candidate != file->Clips().rend(); ++candidate) {
      if (candidate->name == name) return &*candidate;
    }
  }
  return nullptr;
}

const Clip& ClipPlayer::Require(std::string_view name) const {
  const Clip* found = Look(name);
  if (found == nullptr) throw Fault(fmt::format("{} has no clip \"{}\"", Owner()->Path(), name));
  return *found;
}

Puppet& ClipPlayer::GetPuppet() {
  if (!puppet) puppet = std::make_unique<Puppet>(Owner());
  return *puppet;
}

void ClipPlayer::Play(std::string_view name, float new_speed, float start) {
  const Clip& next = Require(name);
  // Binding can fail on a missing object, so it comes before any change to the state of the clip
  // now playing.
  GetPuppet().Bind(next);
  clip = &next;
  speed = new_speed;
  // `start` is a place in the clip whatever the direction: a full backward run needs 1, not 0.
  time = double{std::clamp(start, 0.0F, 1.0F)} * double{next.length};
  playing = true;
  posed = left_start = false;
  ++take;
}

void ClipPlayer::Sample(std::string_view name, float normalized_time) {
  const Clip& sampled = Require(name);
  Pose(sampled, normalized_time * sampled.length);
}

void ClipPlayer::Stop() {
  playing = false;
  ++take;
}

float ClipPlayer::NormalizedTime() const { return playing ? static_cast<float>(time) / clip->length : 0; }

void ClipPlayer::Verify() {
  for (const ClipFile& file : files) {
    for (const Clip& candidate : file.Clips()) {
      // A clip hidden by a later one of the same name can never be played, so it is not checked.
      if (Look(candidate.name) != &candidate) continue;
      // A temporary puppet leaves the player's own joints and rest values untouched.
      Puppet(Owner()).Bind(candidate);
      if (answered_later) continue;
      for (const ClipEvent& event : candidate.events) {
        Message message{.method = event.method, .rehearsal = true};
        for (const auto& component : Owner()->Components()) component->OnMessage(message);
        if (!message.handled) event.place.Fail(fmt::format("{} does not answer \"{}\"", Owner()->Path(), event.method));
      }
    }
  }
}

void ClipPlayer::Pose(const Clip& posed_clip, double at) {
  if (reset && shown != nullptr && shown != &posed_clip) GetPuppet().Release(*shown, posed_clip);
  shown = &posed_clip;
  GetPuppet().Pose(posed_clip, static_cast<float>(at));
}

void ClipPlayer::AdvanceAll() {
  players.ForEach([](ClipPlayer& player) {
    if (player.playing && player.IsAwake()) Lifecycle::Guard(player, [&player] { player.Advance(); });
  });
}

// A clip started after the clip step is posed before the frame is drawn; its events wait for the next step.
void ClipPlayer::PoseLateStarters() {
  players.ForEach([](ClipPlayer& player) {
    if (!player.playing || player.posed || !player.IsAwake()) return;
    // `posed` stays false, so the next `Advance` still takes its first step at the start time and
    // sends the events there.
    Lifecycle::Guard(player, [&player] { player.Pose(*player.clip, player.time); });
  });
}

void ClipPlayer::Advance() {
  const bool first_step = !std::exchange(posed, true);
  // `left_start` is not touched here, so events at the start are still sent if the speed later
  // changes from 0.
  if (speed == 0) return Pose(*clip, time);
  const double length = clip->length;
  double from = time;
  double to = first_step ? time : time + double{speed} / Time::kFramesPerSecond;
  bool including_from = !std::exchange(left_start, true);

  const double end = speed > 0 ? length : 0;
  const auto passes_end = [&] { return speed > 0 ? to >= length - kInstant : to <= kInstant; };
  // Each pass ends one round at its edge and carries the rest over. With length 1, a step from
  // 0.98 to 1.03 sends the events up to 1, then goes on from 0 to 0.03, including an event at 0.
  // Backwards, a step to -0.02 goes on from 1 to 0.98.
  while (clip->loop && !first_step && passes_end()) {
    if (!FireEvents(from, end, including_from)) return;
    from = length - end;
    to += from - end;
    including_from = true;
  }
  if (!clip->loop && !first_step && passes_end()) {
    to = end;
    // Cleared before the events go out, so a handler at the end sees a finished clip and can start
    // another. `take` does not change, so the other events at the end are still sent.
    playing = false;
  }
  time = to;
  // The small lead makes a time that rounding left just short of a key count as having reached it,
  // which matters for stepped keys.
  Pose(*clip, playing ? time + kInstant * double{speed} : time);
  FireEvents(from, to, including_from);
}

// Sends the events on the way from one time to another. False when one of them has ended this run of the clip.
bool ClipPlayer::FireEvents(double from, double to, bool including_from) {
  const std::vector<ClipEvent>& events = clip->events;
  // Read once, since a handler may start a clip that runs the other way.
  const double direction = speed > 0 ? 1 : -1;
  const int this_take = take;
  const Ref<Object> object = Owner();
  float last_time = 0;
  for (size_t i = 0; i < events.size() && object; ++i) {
    const ClipEvent& event = events[direction > 0 ? i : events.size() - 1 - i];
    const double past_from = (double{event.time} - from) * direction;
    // An event at `from` was sent by the step before, unless `including_from` says otherwise; one
    // at `to` belongs to this step.
    if (past_from <= (including_from ? -kInstant : kInstant) || (double{event.time} - to) * direction > kInstant)
      continue;
    // After a handler has replaced the clip, events of the same moment still go out. With events
    // at 0.5, 0.5 and 0.6, a `Play` in the first lets the second through but not the third.
    if (take != this_take && event.time != last_time) break;
    last_time = event.time;
    Lifecycle::Guard(*this, [&] { object->Send({.method = event.method, .value = event.value}); });
  }
  return take == this_take && object;
}

}  // namespace kobalune

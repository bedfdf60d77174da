/*
 * Applies clip poses to objects and can undo them. `Bind` resolves each track of a clip to a
 * `Joint` and keeps that list, so `Pose` can walk tracks and joints side by side. Tracks with the
 * same path and absolute channel share one joint, even across clips, and this lets `Release` tell
 * what the next clip also moves. A joint compares the object's present value with the one last
 * written to notice changes made by other code.
 */
#include "engine/clips/puppet.h"

#include <fmt/core.h>

#include "engine/draw/sprite_renderer.h"

namespace kobalune {
namespace {

// The channel that an offset adds to.
Channel Absolute(Channel channel) {
  // OffsetY lies 1 after OffsetX, and Y is 1, so the three offsets must keep the order of X, Y and
  // Rotation, with X first in `Channel`.
  return IsOffset(channel) ? static_cast<Channel>(ToInt(channel) - ToInt(Channel::OffsetX)) : channel;
}

// The cast is unchecked: call it only once `CanMove` has accepted a channel from Width on.
SpriteRenderer& SpriteOf(const Object& object) { return static_cast<SpriteRenderer&>(*object.GetRenderer()); }

bool CanMove(const Object& object, Channel channel) {
  const Renderer* renderer = object.GetRenderer();
  // Relies on the order of `Channel`: those before Red need only the object, Red to Order need a
  // renderer, and those from Width on need a sprite renderer.
  if (channel >= Channel::Width) return renderer != nullptr && renderer->kind == Renderer::Kind::Sprite;
  return channel < Channel::Red || renderer != nullptr;
}

// The number that a channel stands for; null for the stepped channels.
inline float* NumberOf(Object& object, Channel channel) {
  switch (channel) {
    case Channel::X:
      return &object.position.x;
    case Channel::Y:
      return &object.position.y;
    case Channel::Rotation:
      return &object.rotation;
    case Channel::ScaleX:
      return &object.scale.x;
    case Channel::ScaleY:
      return &object.scale.y;
    case Channel::Red:
      return &object.GetRenderer()->color.r;
    case Channel::Green:
      return &object.GetRenderer()->color.g;
    case Channel::Blue:
      return &object.GetRenderer()->color.b;
    case Channel::Alpha:
      return &object.GetRenderer()->color.a;
    case Channel::Width:
      return &SpriteOf(object).size.x;
    case Channel::Height:
      return &SpriteOf(object).size.y;
    default:
      return nullptr;
  }
}

float Read(Object& object, Channel channel) {
  if (const float* number = NumberOf(object, channel)) return *number;
  if (channel == Channel::Order) return static_cast<float>(object.GetRenderer()->order);
  const bool on = (channel == Channel::Active && object.IsSelfActive()) ||
                  (channel == Channel::Visible && object.GetRenderer()->enabled) ||
                  (channel == Channel::FlipX && SpriteOf(object).flip_x);
  // A sprite channel ends up here as 0, which is why a joint keeps its resting picture apart in
  // `rest_sprite`.
  return on ? 1 : 0;
}

void Write(Object& object, Channel channel, float value) {
  if (float* number = NumberOf(object, channel)) *number = value;
  if (channel == Channel::Active) object.SetActive(value != 0);
  if (channel == Channel::Visible) object.GetRenderer()->enabled = value != 0;
  if (channel == Channel::Order) object.GetRenderer()->order = RoundToInt(value);
  if (channel == Channel::FlipX) SpriteOf(object).flip_x = value != 0;
}

}  // namespace

// Looks the joint's object up afresh: it may have been replaced, or made after the clip was first played.
bool Puppet::Attach(Joint& joint) const {
  const Ref<Object> object = root ? root->Find(joint.path) : nullptr;
  if (!object || !CanMove(*object, joint.channel)) return false;
  joint.object = object;
  // Both start out equal, so the first pose does not take the object for one that has been moved.
  joint.rest = joint.written = Read(*object, joint.channel);
  if (joint.channel == Channel::Sprite) joint.rest_sprite = SpriteOf(*object).sprite;
  return true;
}

Puppet::Joint& Puppet::JointFor(const Track& track) {
  const Channel channel = Absolute(track.channel);
  for (Joint& joint : joints) {
    if (joint.channel == channel && joint.path == track.path) return joint;
  }
  // The path is a view into the track's string, so clips must outlive the puppet. An optional
  // joint without an object is kept too, and `Pose` tries to attach it each time.
  Joint joint{track.path, channel, {}};
  if (!Attach(joint) && !track.optional) {
    track.place.Fail(fmt::format("{} has no \"{}\" that this track could move", root->Path(), track.path));
  }
  // `bindings` holds pointers to joints, and adding at the end of a deque leaves those valid, as a
  // vector would not.
  return joints.emplace_back(joint);
}

void Puppet::Bind(const Clip& clip) {
  if (bound_clip == &clip) return;
  auto found = bindings.find(&clip);
  if (found == bindings.end()) {
    std::vector<Joint*> tied;
    for (const Track& track : clip.tracks) tied.push_back(&JointFor(track));
    found = bindings.emplace(&clip, std::move(tied)).first;
  }
  bound_clip = &clip;
  bound = &found->second;
}

void Puppet::Pose(const Clip& clip, float time) {
  Bind(clip);
  ++poses;
  auto next_joint = bound->begin();
  for (const Track& track : clip.tracks) {
    // The step to the next joint comes before any `continue`, or the tracks after a skipped one
    // would move the wrong joints.
    Joint& joint = **next_joint++;
    if (!(joint.object && CanMove(*joint.object, joint.channel)) && !Attach(joint)) continue;
    Object& object = *joint.object;
    const float value = track.ValueAt(time);
    if (float* number = NumberOf(object, joint.channel)) {
      // At rest 10, an offset of 2 writes 12. If the number is still 12 at the next pose, an
      // offset of 3 gives 13, not 15; if other code has set it to 20, that becomes the rest and
      // the result is 23.
      if (*number != joint.written) joint.rest = *number;
      // When an earlier track of this same pose has set the number, the offset adds to that: X at
      // 5 with an offset of 2 gives 7.
      const float base = joint.last_pose == poses ? *number : joint.rest;
      joint.written = *number = IsOffset(track.channel) ? base + value : value;
      joint.last_pose = poses;
    } else if (joint.channel == Channel::Sprite) {
      SpriteOf(object).sprite = track.sprites[static_cast<size_t>(value)];
    } else {
      Write(object, joint.channel, joint.written = value);
    }
  }
}

void Puppet::Release(const Clip& clip, const Clip& next) {
  Bind(next);
  // This reference outlasts the next `Bind`, because an unordered_map does not move its elements
  // when it grows.
  const std::vector<Joint*>& kept = *bound;
  Bind(clip);
  for (Joint* joint : *bound) {
    const bool stays = std::find(kept.begin(), kept.end(), joint) != kept.end();
    if (stays || !joint->object || !CanMove(*joint->object, joint->channel)) continue;
    if (joint->channel == Channel::Sprite) {
      SpriteOf(*joint->object).sprite = joint->rest_sprite;
    } else if (Read(*joint->object, joint->channel) == joint->written) {
      Write(*joint->object, joint->channel, joint->written = joint->rest);
    }
  }
}

}  // namespace kobalune

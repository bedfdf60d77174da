#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/art/sprite.h"
#include "engine/content/xml.h"

namespace kobalune {

// What a track moves. Tracks in files that key a pair or a colour become one track a number.
enum class Channel {
  X,
  Y,
  Rotation,
  OffsetX,
  OffsetY,
  OffsetRotation,
  ScaleX,
  ScaleY,
  Active,
  Red,
  Green,
  Blue,
  Alpha,
  Visible,
  Order,
  Width,
  Height,
  FlipX,
  Sprite,
};

constexpr bool IsOffset(Channel channel) { return channel >= Channel::OffsetX && channel <= Channel::OffsetRotation; }

// The members are spelled as in clip files.
enum class Ease { smooth, linear, in, out, back, step };

struct Keyframe {
  float time = 0;
  // For a sprite track, the place in the track's `sprites`.
  float value = 0;
  // The way from the previous key to this one.
  Ease ease = Ease::smooth;
};

struct Track {
  float ValueAt(float time) const;

  std::string path;
  Channel channel = Channel::X;
  std::vector<Keyframe> keys;
  std::vector<Sprite> sprites;
  // The object may be missing.
  bool optional = false;
  SourcePlace place;
};

struct ClipEvent {
  float time = 0;
  std::string method;
  int value = 0;
  SourcePlace place;
};

struct Clip {
  std::string name;
  float length = 0;
  bool loop = false;
  // Offsets come last, since they add to what the others set.
  std::vector<Track> tracks;
  // In the order of their times.
  std::vector<ClipEvent> events;
};

// The clips of one file under clips/, read once.
class ClipFile {
 public:
  static ClipFile Find(std::string_view name);
  // The <clip> elements of a player in a template, which lives as long as the program. They may use those of `others`.
  static ClipFile Inline(const std::vector<const XmlNode*>& elements, const std::vector<ClipFile>& others);

  const std::vector<Clip>& Clips() const { return *clips; }

 private:
  const std::vector<Clip>* clips = nullptr;
};

}  // namespace kobalune

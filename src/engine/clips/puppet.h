#pragma once

#include <deque>
#include <unordered_map>
#include <vector>

#include "engine/clips/clip.h"
#include "engine/objects/object.h"

namespace kobalune {

// Ties the tracks of clips to the objects below one player, and remembers how those stood at rest.
class Puppet {
 public:
  explicit Puppet(Ref<Object> player_object) : root(player_object) {}

  // A track whose object is missing is a ContentError, unless it is optional.
  void Bind(const Clip& clip);
  void Pose(const Clip& clip, float time);
  // Puts back whatever `clip` moves and `next` does not.
  void Release(const Clip& clip, const Clip& next);

 private:
  // One number of one object.
  struct Joint {
    std::string_view path;
    Channel channel = Channel::X;
    Ref<Object> object;
    float rest = 0;
    // What this puppet set last. When the game has moved the object since, that is its new rest.
    float written = 0;
    int64_t last_pose = 0;
    Sprite rest_sprite{};
  };

  Joint& JointFor(const Track& track);
  bool Attach(Joint& joint) const;

  Ref<Object> root;
  std::deque<Joint> joints;
  // A joint for each track.
  std::unordered_map<const Clip*, std::vector<Joint*>> bindings;
  int64_t poses = 0;
  const Clip* bound_clip = nullptr;
  const std::vector<Joint*>* bound = nullptr;
};

}  // namespace kobalune

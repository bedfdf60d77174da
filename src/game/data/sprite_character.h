#pragma once

#include "engine/engine.h"
#include "game/characters/body_part.h"
#include "game/characters/character_type.h"
#include "game/characters/pose.h"
#include "game/scene/dir.h"

namespace kobalune {

// What head wear does to the ears and the bangs under it.
enum class Hair { Free, Splayed, Tucked, Max };

// The catalogue of the figures' cut-outs, made from tables/figures.xml.
class SpriteCharacter {
 public:
  enum class TongueType { Down, Side, SleepRetrieverType, NormalToyPoodle, Max };

  // Reads the table, unless that has been done.
  static void Init();
  // How many figures of that kind there are.
  static int Count(CharacterType type);
  // None for a part that the figure lacks or that does not show, and for a body frame past the pose's last.
  static Sprite Get(CharacterType type, int id, Dir dir, Pose pose, BodyPart part, int frame, Hair hair = Hair::Free);
  static Sprite Tongue(TongueType type);
};

}  // namespace kobalune

#pragma once

#include "engine/engine.h"
#include "game/characters/body_part.h"
#include "game/characters/pose.h"
#include "game/data/sprite_character.h"
#include "game/scene/dir.h"

namespace kobalune {

// The catalogue of hats and tops, made from tables/clothes.xml. In `Pose::Sleep_1` an id is that of a pajama set.
class SpriteClothes {
 public:
  // One set for each area.
  static constexpr int PajamasMax = 5;

  // Reads the table, unless that has been done.
  static void Init();

  // None in the poses in which that kind is not worn.
  static Sprite Head(int id, Dir dir, Pose pose = Pose::Stay_1);
  static Sprite Tops(int id, Dir dir, Pose pose = Pose::Stay_1, BodyPart part = BodyPart::ClothesTops);
  static Color HeadColor(Pose pose, int id);
  static Color TopsColor(Pose pose, int id);
  static Hair HairUnder(int id, Dir dir, Pose pose);

  // The area that must be open before the shop offers the piece; -1 for none.
  static int AreaHead(int id);
  static int AreaTops(int id);

  static bool IsNothingHead(Pose pose);
  static bool IsNothingTops(Pose pose);
};

}  // namespace kobalune

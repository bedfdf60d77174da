#pragma once

#include "check/cast_stage.h"
#include "game/characters/clothes.h"
#include "support/world_test.h"

namespace kobalune {

// A test with one dog on a bare stage.
class CastTest : public WorldTest {
 protected:
  void Strike(Pose pose, Dir dir = Dir::Down, ItemType prop = ItemType::None) {
    stage->Stand(dog, pose, dir, prop);
    Step();
  }

  // The sprite of one of the dog's slots, be it body or clothes.
  Ref<SpriteRenderer> Slot(BodyPart slot) const {
    const CharacterParts& part = dog->parts[slot];
    return part.clothes ? part.clothes->renderer : part.sr;
  }

  const Ref<CastStage> stage = CastStage::Create();
  Ref<Character> dog = stage->AddFigure(CharacterType::Dog, 0);
};

}  // namespace kobalune

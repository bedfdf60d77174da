#pragma once

#include "engine/engine.h"
#include "game/characters/clothes_set.h"
#include "game/characters/speech_pattern.h"
#include "game/scene/dir.h"
#include "game/scene/purpose.h"

namespace kobalune {

class Character;
class CharacterArea;
class Manager;
class RouteNode;
class Speech;

// Directs the shop's cat, who greets the main dog and keeps near it.
class ShopClerk final : public Component {
 public:
  static constexpr ClothesSet Cloth{-1, 4, -1};

  static Ref<ShopClerk> Create(Ref<Manager> shop);
  // The clerk looking in beside a prompt.
  static Ref<CharacterArea> CreatePortrait(Ref<Manager> m, Ref<Object> parent, Vec2 pos);

  // Puts the clerk at an offset from a node, to stand for `seconds`. Whatever it was about to do is forgotten.
  void Place(Purpose node, Vec2 offset, Dir facing, float seconds);
  void WalkAfter(float seconds, Purpose node);
  void ChaseAfter(float seconds);
  // Walks up to the main dog.
  void Chase();
  // `done` also runs when the balloon is taken away early.
  void Say(SpeechPattern saying, float seconds, Callback<Ref<Speech>> done = {});

  Ref<Character> character;

 private:
  Routine After(float seconds, Callback<> action);
  bool IsBelowDog() const;
  void ArrivedTarget();
  void RemoveTarget();

  Ref<RouteNode> target;  // follows the main dog while the clerk walks to it
  RoutineHandle timer;
};

}  // namespace kobalune

#pragma once

#include "engine/engine.h"

namespace kobalune {

class Character;
class Field;
class Speech;

// Offers a place of the map for its price.
class AreaPrompt : public Component {
 public:
  // `place` is an area, or `Area::NONE` for the villa.
  static Ref<AreaPrompt> Create(Ref<Field> map, int place);
  // What the map and the prompt call the place's object.
  static std::string PlaceName(int place);

  // Takes no more answers, and has the dog announce the departure.
  void Confirm(Callback<Ref<Speech>> announced);

  int place = 0;
  bool confirmed = false;

 private:
  void ShowPrice();
  void ShowPlace();
  void ShowBanner();

  Ref<Character> character;
};

}  // namespace kobalune

#pragma once

#include "game/characters/speech.h"

namespace kobalune {

// Whether each balloon that shows has typed its whole saying, so that a picture shows none cut short.
inline bool BalloonsAreWhole() {
  for (const Ref<Object>& root : Object::Roots()) {
    for (const Ref<Speech>& speech : root->Gather<Speech>()) {
      if (speech->bg->enabled && !speech->IsTypedOut()) return false;
    }
  }
  return true;
}

}  // namespace kobalune

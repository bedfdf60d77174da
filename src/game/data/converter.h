#pragma once

#include <string>

#include "game/characters/body_part.h"
#include "game/characters/character_type.h"
#include "game/characters/pose.h"
#include "game/characters/speech_pattern.h"
#include "game/data/language.h"
#include "game/data/worker_enums.h"
#include "game/furniture/furniture_type.h"
#include "game/scene/dir.h"
#include "game/scene/node_motion.h"
#include "game/staff/item_type.h"

namespace kobalune {

// The names by which the content knows the members of the enumerations: in objects, clips, children and templates.
struct Converter {
  // Left and right share the name "Side".
  static std::string DirSideStr(Dir dir);
  static std::string CharacterStr(CharacterType type);
  static std::string PartsStr(BodyPart part);
  static std::string PoseStr(Pose pose);
  static std::string FurnitureStr(FurnitureType type);
  // The two couriers share the templates of their bikes and baskets.
  static std::string ItemStr(ItemType type);
  static std::string LangStr(Language lang);
  // The folder of a language's strings, as `Strings` takes it.
  static std::string LangFolder(Language lang);
  // Balloons speak English in every language.
  static std::string TextPatternStr(SpeechPattern pattern, Language lang = Language::En);
};

}  // namespace kobalune

#pragma once

#include "engine/art/strings.h"
#include "game/data/language.h"
#include "game/services/review_state.h"

namespace kobalune {

// The questions of the review dialog, which exist in English and Japanese only.
struct SpriteReview {
  static Sprite GetReviewText(Language lang, ReviewState state) {
    return Strings::Picture("review_" + std::to_string(static_cast<int>(state)), lang == Language::Ja ? "ja" : "en");
  }
};

}  // namespace kobalune

#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/art/sprite.h"
#include "engine/art/text_style.h"

namespace kobalune {

// Words with the look that they are set in.
struct StyledText {
  std::string words;
  TextStyle style;
  Color color;

  bool operator==(const StyledText&) const = default;
};

// The game's words, by key and language code. A missing translation falls back to English; a key that both
// lack is a ContentError.
namespace Strings {

constexpr std::array<std::string_view, 11> kLanguages = {"en", "ja", "zh-Hans", "zh-Hant", "ko", "de",
                                                         "fr", "ru", "it",      "es",      "th"};

const std::string& Get(std::string_view key, std::string_view language = "en");
StyledText Styled(std::string_view key, std::string_view language = "en");
Sprite Picture(std::string_view key, std::string_view language = "en");

// Whether this very language has the key.
bool Has(std::string_view key, std::string_view language = "en");
// The keys that this very language has, sorted.
std::vector<std::string> Keys(std::string_view language = "en");
// The English keys that the language should have and lacks, sorted.
std::vector<std::string> Untranslated(std::string_view language);

}  // namespace Strings
}  // namespace kobalune

// Every string is translated, has its glyphs and fits its box, in every language.

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "check/checks.h"
#include "engine/art/strings.h"
#include "platform/graphics/typesetter.h"

namespace kobalune {
namespace {

// These write their words without spaces between them, and a line may end between any two of their words.
constexpr std::array<std::string_view, 3> kUnspaced = {"zh-Hans", "zh-Hant", "th"};

bool SpacesItsWords(std::string_view language) { return std::ranges::count(kUnspaced, language) == 0; }

void CheckString(const std::string& key, std::string_view language) {
  const StyledText text = Strings::Styled(key, language);
  const TextMetrics metrics = SetText(text.words, text.style).Metrics();
  const auto fail = [&](std::string_view problem) {
    CheckRun::Fail(fmt::format("text:{}@{} {}", key, language, problem));
  };
  if (text.words.empty()) fail("is empty");
  if (metrics.missing_glyphs > 0) fail("has letters that no font can draw");
  if (metrics.overflows) fail("does not fit its box, even when set small");
  if (metrics.breaks_in_words > 0 && SpacesItsWords(language)) fail("wraps a line inside a word");
}

void CheckLanguage(std::string_view language) {
  for (const std::string& key : Strings::Keys(language)) CheckString(key, language);
  const std::vector<std::string> missing = Strings::Untranslated(language);
  if (!missing.empty()) CheckRun::Fail(fmt::format("{} has no translation of {}", language, fmt::join(missing, ", ")));
}

void CheckText(CheckRun& run) {
  for (const std::string_view language : Strings::kLanguages) run.Try(language, [&] { CheckLanguage(language); });
}

const Check kText("text", CheckText);

}  // namespace
}  // namespace kobalune

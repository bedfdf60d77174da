// Every string is translated, has its glyphs and fits its box, in every language.

#include <fmt/format.h>

#include "check/checks.h"
#include "engine/art/strings.h"
#include "platform/graphics/typesetter.h"

namespace kobalune {
namespace {

void CheckString(const std::string& key, std::string_view language) {
  const StyledText text = Strings::Styled(key, language);
  const TextMetrics metrics = SetText(text.words, text.style).Metrics();
  const auto fail = [&](std::string_view problem) {
    CheckRun::Fail(fmt::format("text:{}@{} {}", key, language, problem));
  };
  if (text.words.empty()) fail("is empty");
  if (metrics.missing_glyphs > 0) fail("has letters that no font can draw");
  if (metrics.overflows) fail("does not fit its box, even when set small");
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

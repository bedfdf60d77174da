/*
 * Turns the text of content files into values, one Parse for each type. A failure goes through
 * Expected, which throws a ContentError with the wanted form and the text found; ParseAt adds the
 * place. The value is assigned after the whole text has parsed, so a failed Parse leaves it as it
 * was.
 */
#include "engine/content/parse.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/art/palette.h"
#include "engine/core/text.h"

namespace kobalune {
namespace {

[[noreturn]] void Expected(std::string_view what, std::string_view text) {
  throw ContentError(fmt::format("expected {}, found \"{}\"", what, text));
}

template <class T>
T OrExpected(std::optional<T> value, std::string_view what, std::string_view text) {
  if (!value) Expected(what, text);
  return *value;
}

std::optional<Color> HexColor(std::string_view digits) {
  uint32_t bits = 0;
  const char* end = digits.data() + digits.size();
  // Stopping before the end means a character that is no hex digit. Text too long for 32 bits is
  // read to its end and then turned away by the length tests.
  if (std::from_chars(digits.data(), end, bits, 16).ptr != end) return std::nullopt;
  if (digits.size() == 6) return Color::Hex(bits);
  // The last two digits are the opacity: "FF000080" gives colour FF0000 and 128 / 255, about 0.5.
  if (digits.size() == 8) return Color::Hex(bits >> 8U, static_cast<float>(bits & 0xFFU) / 255);
  return std::nullopt;
}

}  // namespace

void Parse(std::string_view text, bool& value) {
  if (text != "true" && text != "false") Expected("true or false", text);
  value = text == "true";
}

void Parse(std::string_view text, int& value) { value = OrExpected(ParseInt(text), "a whole number", text); }
void Parse(std::string_view text, float& value) { value = OrExpected(ParseFloat(text), "a number", text); }
void Parse(std::string_view text, std::string& value) { value = text; }

void Parse(std::string_view text, Vec2& value) {
  const size_t gap = text.find(' ');
  if (gap == std::string_view::npos) Expected("two numbers", text);
  value = {OrExpected(ParseFloat(text.substr(0, gap)), "two numbers", text),
           OrExpected(ParseFloat(Trim(text.substr(gap))), "two numbers", text)};
}

void Parse(std::string_view text, Color& value) {
  value = OrExpected(text.starts_with('#') ? HexColor(text.substr(1)) : FindPaletteColor(text),
                     "#RRGGBB, #RRGGBBAA or a colour of the palette", text);
}

int ParseMember(std::string_view text, const std::vector<std::string_view>& names) {
  for (size_t place = 0; place < names.size(); ++place) {
    // An empty name stands for a value without a member, so empty text must not match it. Values
    // start at -1: the first name gives -1, the fourth gives 2.
    if (!text.empty() && names[place] == text) return static_cast<int>(place) - 1;
  }
  std::string choices = "one of";
  for (const std::string_view name : names) {
    if (!name.empty()) choices += fmt::format(" {}", name);
  }
  Expected(choices, text);
}

}  // namespace kobalune

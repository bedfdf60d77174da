/*
 * Cuts text into pieces, lowers its case and parses numbers. Trim, Split and Words return views
 * into the caller's text, which must outlive them; Lowercase returns a copy. The number parsers
 * share ParseWhole.
 */
#include "engine/core/text.h"

#include <charconv>
#include <cmath>

namespace kobalune {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, number);
  // from_chars skips no blanks and stops at the first character that does not fit, so "12a", " 12"
  // and "+12" give nothing, nor does a number out of range.
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return number;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string Lowercase(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return lower;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  if (Trim(text).empty()) return pieces;
  // "a,,b" gives "a", "" and "b". After the last piece `end` is npos, so npos + 1 wraps to 0 and
  // the step removes nothing before the loop ends.
  for (size_t end = 0; end != std::string_view::npos; text.remove_prefix(end + 1)) {
    end = text.find(separator);
    pieces.push_back(Trim(text.substr(0, end)));
  }
  return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size()))) {
    words.push_back(text.substr(0, text.find_first_of(kBlanks)));
  }
  return words;
}

std::optional<int> ParseInt(std::string_view text) { return ParseWhole<int>(text); }
std::optional<long long> ParseInt64(std::string_view text) { return ParseWhole<long long>(text); }

std::optional<float> ParseFloat(std::string_view text) {
  const std::optional<float> number = ParseWhole<float>(text);
  // from_chars also reads "inf" and "nan", which are refused here.
  return number && std::isfinite(*number) ? number : std::nullopt;
}

}  // namespace kobalune

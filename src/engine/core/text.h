#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kobalune {

std::string_view Trim(std::string_view text);

// For names; only ASCII letters change.
std::string Lowercase(std::string_view text);

// The trimmed pieces between separators; none for a blank text.
std::vector<std::string_view> Split(std::string_view text, char separator);

// The pieces between runs of white space.
std::vector<std::string_view> Words(std::string_view text);

// The number that the whole text spells, if it does.
std::optional<int> ParseInt(std::string_view text);
std::optional<long long> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
};

// A map from names that can be searched without making a string.
template <class T>
using NameMap = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

}  // namespace kobalune

#pragma once

#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace kobalune {

// The number behind a member of an enumeration.
template <class E>
requires std::is_enum_v<E>
constexpr int ToInt(E value) { return static_cast<int>(value); }

// How many members an enumeration has from 0 up: its closing `Max` or `MAX`.
template <class E>
constexpr int EnumCount() {
  if constexpr (requires { E::Max; }) {
    return ToInt(E::Max);
  } else {
    return ToInt(E::MAX);
  }
}

// For `for (Food food : EnumValues<Food>())`: the members from 0 up to the count.
template <class E>
struct EnumValues {
  struct Iterator {
    int value;
    constexpr E operator*() const { return static_cast<E>(value); }
    constexpr void operator++() { ++value; }
    constexpr bool operator==(const Iterator&) const = default;
  };
  constexpr Iterator begin() const { return {0}; }
  constexpr Iterator end() const { return {EnumCount<E>()}; }
};

namespace detail {

// The compiler spells out the members in this function's own name, so no list of names has to be kept in step.
template <auto... Members>
const char* Spelled() {
  return __PRETTY_FUNCTION__;
}

std::vector<std::string_view> SplitMemberNames(std::string_view spelled);

template <class E>
constexpr int NamedSpan() {
  constexpr int kWithoutCount = 64;
  if constexpr (
      requires { E::Max; } || requires { E::MAX; }) {
    return EnumCount<E>() + 2;
  } else {
    return kWithoutCount;
  }
}

// The names of the values from -1 up; empty where a value has none.
template <class E>
const std::vector<std::string_view>& MemberNames() {
  static const auto names = []<int... I>(std::integer_sequence<int, I...>) {
    return SplitMemberNames(Spelled<static_cast<E>(I - 1)...>());
  }
  (std::make_integer_sequence<int, NamedSpan<E>()>());
  return names;
}

}  // namespace detail

// The member's name as written in the code; empty for a value that is no member.
template <class E>
std::string_view EnumName(E value) {
  const auto& names = detail::MemberNames<E>();
  const auto place = static_cast<size_t>(ToInt(value)) + 1;
  return place < names.size() ? names[place] : std::string_view();
}

template <class E>
std::optional<E> EnumFromName(std::string_view name) {
  const auto& names = detail::MemberNames<E>();
  for (size_t place = 0; place < names.size() && !name.empty(); ++place) {
    if (names[place] == name) return static_cast<E>(static_cast<int>(place) - 1);
  }
  return std::nullopt;
}

}  // namespace kobalune

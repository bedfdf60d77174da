#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/xml.h"
#include "engine/core/color.h"
#include "engine/core/enums.h"
#include "engine/core/fault.h"
#include "engine/core/vec.h"

// How values are written in content files. Each `Parse` throws a ContentError that says what it expected.
namespace kobalune {

void Parse(std::string_view text, bool& value);
void Parse(std::string_view text, int& value);
void Parse(std::string_view text, float& value);
void Parse(std::string_view text, std::string& value);
void Parse(std::string_view text, Vec2& value);
void Parse(std::string_view text, Color& value);

// Handles such as sprites, materials and templates are written as their names.
template <class Handle>
requires std::is_same_v<decltype(Handle::Find(std::string_view())), Handle>
void Parse(std::string_view text, Handle& value) { value = Handle::Find(text); }

// The value of the member called `text`, among `names` that start at -1.
int ParseMember(std::string_view text, const std::vector<std::string_view>& names);

template <class E>
requires std::is_enum_v<E>
void Parse(std::string_view text, E& value) { value = static_cast<E>(ParseMember(text, detail::MemberNames<E>())); }

// The same, with the file and line in front of the error.
template <class T>
void ParseAt(const SourcePlace& place, std::string_view text, T& value) {
  try {
    Parse(text, value);
  } catch (const ContentError& error) {
    place.Fail(error.what());
  }
}

// Parses the attribute if it has this name, and tells whether it has.
template <class T>
bool ParseIfNamed(const XmlAttribute& attribute, std::string_view name, T& value) {
  if (attribute.name == name) ParseAt(attribute.place, attribute.value, value);
  return attribute.name == name;
}

}  // namespace kobalune

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kobalune {

// A line of a content file.
struct SourcePlace {
  std::string_view file;
  int line = 0;

  // Throws a ContentError that starts with this place.
  [[noreturn]] void Fail(std::string_view problem) const;
};

struct XmlAttribute {
  std::string name;
  std::string value;
  SourcePlace place;
};

// An element of a content file. It is a plain value, so includes and overrides copy and change it freely.
struct XmlNode {
  std::string name;
  std::string text;
  std::vector<XmlAttribute> attributes;
  std::vector<XmlNode> children;
  SourcePlace place;

  const XmlAttribute* Find(std::string_view attribute) const;
  std::string_view Get(std::string_view attribute, std::string_view fallback = {}) const;
  // The attribute's value; a ContentError when it is missing.
  const std::string& Require(std::string_view attribute) const;
  void Set(XmlAttribute attribute);
  void Erase(std::string_view attribute);
};

// The root element of the content file `name`, as written.
XmlNode ReadXml(std::string_view name);

// The same with its <param> and <repeat> elements worked out. `arguments` set the parameters.
XmlNode ReadExpandedXml(std::string_view name, const std::vector<XmlAttribute>& arguments = {});

}  // namespace kobalune

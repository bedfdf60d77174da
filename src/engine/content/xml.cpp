/*
 * Parses a content file with pugixml and copies it into plain XmlNode values that remember their
 * line, so later errors can name a place. ReadXml indexes the newlines of the text in a Lines,
 * then Convert copies the tree recursively. The pugixml document dies when ReadXml returns, so the
 * nodes hold strings of their own.
 */
#include "engine/content/xml.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>
#include <set>

#include "engine/content/assets.h"
#include "engine/core/fault.h"

namespace kobalune {
namespace {

// Turns offsets in one file into places.
class Lines {
 public:
  Lines(std::string_view name, std::string_view text) {
    // A SourcePlace only views its file name, so the names live here until the program ends.
    // Elements of a set do not move, so old views stay valid as more files are read.
    static std::set<std::string, std::less<>> file_names;
    file = *file_names.emplace(name).first;
    for (size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1)) {
      ends.push_back(static_cast<ptrdiff_t>(at));
    }
  }

  SourcePlace At(ptrdiff_t offset) const {
    return {file, static_cast<int>(std::lower_bound(ends.begin(), ends.end(), offset) - ends.begin()) + 1};
  }

 private:
  std::string_view file;
  std::vector<ptrdiff_t> ends;
};

XmlNode Convert(pugi::xml_node source, const Lines& lines) {
  XmlNode node{source.name(), {}, {}, {}, lines.At(source.offset_debug())};
  for (const pugi::xml_attribute attribute : source.attributes()) {
    if (node.Find(attribute.name()) != nullptr) node.place.Fail(fmt::format("\"{}\" is given twice", attribute.name()));
    node.attributes.push_back({attribute.name(), attribute.value(), node.place});
  }
  for (const pugi::xml_node child : source.children()) {
    if (child.type() == pugi::node_element) {
      node.children.push_back(Convert(child, lines));
    } else {
      // Text on both sides of a child element is joined: "a<b/>c" gives "ac".
      node.text += child.value();
    }
  }
  return node;
}

}  // namespace

void SourcePlace::Fail(std::string_view problem) const {
  throw ContentError(fmt::format("{}:{}: {}", file, line, problem));
}

const XmlAttribute* XmlNode::Find(std::string_view attribute) const {
  for (const XmlAttribute& candidate : attributes) {
    if (candidate.name == attribute) return &candidate;
  }
  return nullptr;
}

std::string_view XmlNode::Get(std::string_view attribute, std::string_view fallback) const {
  const XmlAttribute* found = Find(attribute);
  return found != nullptr ? std::string_view(found->value) : fallback;
}

const std::string& XmlNode::Require(std::string_view attribute) const {
  const XmlAttribute* found = Find(attribute);
  if (found == nullptr) place.Fail(fmt::format("<{}> needs \"{}\"", name, attribute));
  return found->value;
}

void XmlNode::Set(XmlAttribute attribute) {
  // Erasing first keeps names unique; a replaced attribute moves to the end of the list.
  Erase(attribute.name);
  attributes.push_back(std::move(attribute));
}

void XmlNode::Erase(std::string_view attribute) {
  std::erase_if(attributes, [attribute](const XmlAttribute& candidate) { return candidate.name == attribute; });
}

XmlNode ReadXml(std::string_view name) {
  const std::string text = Assets::Read(name);
  const Lines lines(name, text);
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
  if (!result) lines.At(result.offset).Fail(result.description());
  return Convert(document.document_element(), lines);
}

}  // namespace kobalune

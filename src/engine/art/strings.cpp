#include "engine/art/strings.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/content/assets.h"
#include "engine/content/parse.h"
#include "engine/core/text.h"

namespace kobalune::Strings {
namespace {

using Table = NameMap<StyledText>;

constexpr std::string_view kEnglish = "en";

void ReadLook(const XmlNode& node, StyledText& text) {
  TextStyle& style = text.style;
  for (const XmlAttribute& attribute : node.attributes) {
    const auto read = [&attribute](std::string_view name, auto& value) { return ParseIfNamed(attribute, name, value); };
    const bool known = attribute.name == "key" || read("size", style.size) || read("color", text.color) ||
                       read("align", style.align) || read("anchor", style.anchor) || read("width", style.width) ||
                       read("height", style.height) || read("outline", style.outline) ||
                       read("outline_color", style.outline_color);
    if (!known) attribute.place.Fail(fmt::format("a string has no \"{}\"", attribute.name));
  }
}

// A line break in the file, or the two characters \n, breaks the line; the indentation around it is dropped.
std::string ReadWords(std::string written) {
  for (size_t at = written.find("\\n"); at != std::string::npos; at = written.find("\\n", at)) {
    written.replace(at, 2, "\n");
  }
  if (written.find('\n') == std::string::npos) return written;
  std::string words;
  for (const std::string_view line : Split(Trim(written), '\n')) (words += line) += '\n';
  return std::string(Trim(words));
}

const Table& TableOf(std::string_view language);

// A translation starts from the English look, which its own attributes may adjust.
StyledText StartingLook(const XmlNode& entry, std::string_view language) {
  if (language == kEnglish) return {{}, {}, Color::Hex(0x5B3A2E)};
  const auto english = TableOf(kEnglish).find(entry.Require("key"));
  if (english == TableOf(kEnglish).end()) entry.place.Fail("there is no English string with this key");
  return english->second;
}

void ReadTopic(const XmlNode& root, std::string_view language, Table& table) {
  for (const XmlNode& entry : root.children) {
    if (entry.name != "string") entry.place.Fail(fmt::format("expected <string>, found <{}>", entry.name));
    StyledText text = StartingLook(entry, language);
    ReadLook(root, text);
    ReadLook(entry, text);
    text.words = ReadWords(entry.text);
    text.style.language = language;
    const std::string& key = entry.Require("key");
    if (!table.emplace(key, std::move(text)).second) entry.place.Fail(fmt::format("the key \"{}\" is taken", key));
  }
}

const Table& TableOf(std::string_view language) {
  static NameMap<Table> tables;
  if (const auto known = tables.find(language); known != tables.end()) return known->second;
  const std::string folder = fmt::format("text/{}", language);
  Table table;
  for (const std::string& topic : Assets::Names(folder, ".xml")) {
    ReadTopic(ReadXml(fmt::format("{}/{}.xml", folder, topic)), language, table);
  }
  return tables.emplace(language, std::move(table)).first->second;
}

const StyledText& Entry(std::string_view key, std::string_view language) {
  for (const std::string_view candidate : {language, kEnglish}) {
    const Table& table = TableOf(candidate);
    if (const auto found = table.find(key); found != table.end()) return found->second;
  }
  throw ContentError(fmt::format("there is no string \"{}\"", key));
}

}  // namespace

const std::string& Get(std::string_view key, std::string_view language) { return Entry(key, language).words; }

StyledText Styled(std::string_view key, std::string_view language) { return Entry(key, language); }

Sprite Picture(std::string_view key, std::string_view language) {
  const bool translated = language != kEnglish && Has(key, language);
  return Sprite::Find(translated ? fmt::format("text:{}@{}", key, language) : fmt::format("text:{}", key));
}

bool Has(std::string_view key, std::string_view language) { return TableOf(language).contains(key); }

std::vector<std::string> Keys(std::string_view language) {
  std::vector<std::string> keys;
  for (const auto& entry : TableOf(language)) keys.push_back(entry.first);
  std::sort(keys.begin(), keys.end());
  return keys;
}

}  // namespace kobalune::Strings

/*
 * Loads the strings of a language from its XML files on first use, and looks them up by key.
 * TableOf reads each topic file, and ReadEntry builds each string from the look of the file's root
 * and then that of its own node. Reading a translation consults the English table, so that one is
 * loaded on the way; reading English never asks for another language. Find falls back to English,
 * while Has and Keys look at one language alone.
 */
#include "engine/art/strings.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/content/assets.h"
#include "engine/content/parse.h"
#include "engine/core/text.h"

namespace kobalune::Strings {
namespace {

struct Entry {
  StyledText text;
  // The languages that have it, when not all do.
  std::string only;
};

using Table = NameMap<Entry>;

constexpr std::string_view kEnglish = "en";

// Called for the root and then for the node, on the same entry: attributes that are present
// overwrite, and the others leave the value as it was.
void ReadLook(const XmlNode& node, Entry& entry) {
  StyledText& text = entry.text;
  TextStyle& style = text.style;
  for (const XmlAttribute& attribute : node.attributes) {
    const auto read = [&attribute](std::string_view name, auto& value) { return ParseIfNamed(attribute, name, value); };
    // "key" is let through without being stored, because ReadEntry and ReadTopic read it
    // themselves.
    const bool known = attribute.name == "key" || read("only", entry.only) || read("size", style.size) ||
                       read("color", text.color) || read("align", style.align) || read("anchor", style.anchor) ||
                       read("width", style.width) || read("height", style.height) || read("outline", style.outline) ||
                       read("outline_color", style.outline_color);
    if (!known) attribute.place.Fail(fmt::format("a string has no \"{}\"", attribute.name));
  }
}

// A line break in the file, or the two characters \n, breaks the line; the indentation around it is dropped.
std::string ReadWords(std::string written) {
  for (size_t at = written.find("\\n"); at != std::string::npos; at = written.find("\\n", at)) {
    written.replace(at, 2, "\n");
  }
  // Text without a break is returned as written, including spaces at its ends.
  if (written.find('\n') == std::string::npos) return written;
  std::string words;
  for (const std::string_view line : Split(Trim(written), '\n')) (words += line) += '\n';
  // The loop ends every line with a break, and this takes off the one after the last line.
  return std::string(Trim(words));
}

bool IsListed(const Entry& entry, std::string_view language) {
  // An empty list means that every language has the string.
  const std::vector<std::string_view> listed = Words(entry.only);
  return listed.empty() || std::ranges::count(listed, language) > 0;
}

// Declared ahead because ReadEntry and TableOf lead to each other.
const Table& TableOf(std::string_view language);

// A translation starts from the English look, which its own attributes may adjust.
Entry ReadEntry(const XmlNode& root, const XmlNode& node, std::string_view language) {
  const std::string& key = node.Require("key");
  // The language is compared first for a reason: while English is being read its table is not
  // stored yet, and Has would start reading it again without end.
  const bool translation = language != kEnglish && Has(key);
  // The copy includes the English `only` list, so a translation into a language that this list
  // leaves out fails below unless its own attributes replace the list.
  Entry entry = translation ? TableOf(kEnglish).find(key)->second : Entry{{{}, {}, Color::Hex(0x5B3A2E)}, {}};
  ReadLook(root, entry);
  ReadLook(node, entry);
  if (!IsListed(entry, language)) node.place.Fail(fmt::format("this string is only for \"{}\"", entry.only));
  // A key that English lacks is accepted only if its list leaves English out: only="ja" passes in
  // the Japanese files, while an empty list fails.
  if (language != kEnglish && !translation && IsListed(entry, kEnglish))
    node.place.Fail("there is no English string with this key");
  entry.text.words = ReadWords(node.text);
  // Set last, since the entry may be a copy that still says "en".
  entry.text.style.language = language;
  return entry;
}

void ReadTopic(const XmlNode& root, std::string_view language, Table& table) {
  for (const XmlNode& node : root.children) {
    if (node.name != "string") node.place.Fail(fmt::format("expected <string>, found <{}>", node.name));
    const std::string& key = node.Require("key");
    // All topics of a language share one table, so a key may not be repeated in another file
    // either.
    if (!table.emplace(key, ReadEntry(root, node, language)).second)
      node.place.Fail(fmt::format("the key \"{}\" is taken", key));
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
  // Stored only when every topic has been read, so a failure does not leave half a table behind.
  return tables.emplace(language, std::move(table)).first->second;
}

const StyledText& Find(std::string_view key, std::string_view language) {
  for (const std::string_view candidate : {language, kEnglish}) {
    const Table& table = TableOf(candidate);
    if (const auto found = table.find(key); found != table.end()) return found->second.text;
  }
  throw ContentError(fmt::format("there is no string \"{}\"", key));
}

}  // namespace

const std::string& Get(std::string_view key, std::string_view language) { return Find(key, language).words; }

StyledText Styled(std::string_view key, std::string_view language) { return Find(key, language); }

Sprite Picture(std::string_view key, std::string_view language) {
  // Without a translation the name carries no language, so languages that fall back share one
  // sprite instead of each making a copy of the English picture.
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

std::vector<std::string> Untranslated(std::string_view language) {
  std::vector<std::string> keys = Keys();
  std::erase_if(keys, [&](const std::string& key) {
    // A key is dropped from the list if the language has it, or if the English entry is not meant
    // for that language.
    return Has(key, language) || !IsListed(TableOf(kEnglish).find(key)->second, language);
  });
  return keys;
}

}  // namespace kobalune::Strings

/*
 * Turns names into sprite handles. The first Find of a name builds a SpriteSource, stores it in
 * the map of sources and appends its handle to the numbered list; later calls return the stored
 * one. Handles are bare pointers to the map's values, so entries must never be erased or moved.
 * Drawings know their size at once, while pictures of text are measured when Size is first called.
 */
#include "engine/art/sprite.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "engine/art/sprite_source.h"
#include "engine/core/fault.h"
#include "engine/core/text.h"

namespace kobalune {
namespace {

constexpr std::string_view kTextPrefix = "text:";

NameMap<SpriteSource>& Sources() {
  static NameMap<SpriteSource> sources;
  return sources;
}

std::vector<Sprite>& Named() {
  static std::vector<Sprite> named;
  return named;
}

Foresight& Foreseen() {
  static Foresight foreseen;
  return foreseen;
}

std::array<float, 4> FourNumbers(const XmlNode& node, std::string_view attribute) {
  const std::vector<std::string_view> words = Words(node.Require(attribute));
  std::array<float, 4> numbers{};
  for (size_t i = 0; i < numbers.size(); ++i) {
    // With any count other than four, the first pass already yields no number and fails, so
    // words[i] is never read out of range.
    const std::optional<float> number = words.size() == numbers.size() ? ParseFloat(words[i]) : std::nullopt;
    if (!number) node.place.Fail(fmt::format("expected four numbers in {}", attribute));
    numbers[i] = *number;
  }
  return numbers;
}

Borders ReadBorders(const XmlNode& node, Vec2 size) {
  if (node.Find("data-slice") == nullptr) return {};
  const auto [left, top, right, bottom] = FourNumbers(node, "data-slice");
  // Leaves room for float rounding, so that borders which together fill the box exactly are still
  // accepted.
  constexpr float kRounding = 0.001F;
  if (std::min({left, top, right, bottom}) < 0 || left + right > size.x + kRounding ||
      top + bottom > size.y + kRounding) {
    node.place.Fail("expected the borders of data-slice to fit inside data-box");
  }
  return {left, top, right, bottom};
}

SpriteSource ReadDrawing(std::string_view name) {
  const size_t hash = name.find('#');
  if (hash == std::string_view::npos) throw ContentError(fmt::format("expected sheet#id, found \"{}\"", name));
  // The search starts at the hash, so a dot in the sheet's name does not count. Without classes,
  // npos is capped to the length of the name and the class part comes out empty.
  const size_t dot = std::min(name.find('.', hash), name.size());

  SpriteSource source;
  // "food/fruit#pear.ripe.big" gives the sheet "food/fruit", the id "pear" and the classes " ripe
  // big".
  source.shape = Sheet::Find(name.substr(0, hash)).Get(name.substr(hash + 1, dot - hash - 1));
  source.classes = name.substr(dot);
  std::replace(source.classes.begin(), source.classes.end(), '.', ' ');

  const XmlNode& node = *source.shape.node;
  const auto [left, top, width, height] = FourNumbers(node, "data-box");
  // The pivot below divides by both, so zero has to be ruled out first.
  if (width <= 0 || height <= 0) node.place.Fail("expected a width and a height above 0 in data-box");
  source.size = Vec2(width, height);
  // The pivot is where the drawing's own origin falls in the box, with y turned round to count
  // from the bottom. A data-box of "-10 -30 20 40" gives 10 / 20 = 0.5 and (-30 + 40) / 40 = 0.25.
  source.pivot = {-left / width, (top + height) / height};
  source.borders = ReadBorders(node, *source.size);
  return source;
}

SpriteSource ReadTextPicture(std::string_view name) {
  const size_t at = name.find('@');
  SpriteSource source;
  source.text = Strings::Styled(name.substr(0, at), at == std::string_view::npos ? "en" : name.substr(at + 1));
  source.pivot = PivotOf(source.text->style.anchor);
  return source;
}

}  // namespace

Sprite Sprite::Find(std::string_view name) {
  if (name.empty()) return {};
  if (const auto known = Sources().find(name); known != Sources().end()) return Sprite(&known->second);

  // The source is complete before anything is stored, so a name that fails leaves neither an entry
  // nor a gap in the numbers.
  SpriteSource source =
      name.starts_with(kTextPrefix) ? ReadTextPicture(name.substr(kTextPrefix.size())) : ReadDrawing(name);
  source.name = name;
  // Taken before the handle is appended, so the number equals the handle's index in the list.
  source.number = Named().size();
  return Named().emplace_back(Sprite(&Sources().emplace(name, std::move(source)).first->second));
}

bool Sprite::Exists(std::string_view name) {
  // Whatever follows '@' is cut off, so this asks whether English has the key.
  if (name.starts_with(kTextPrefix)) return Strings::Has(name.substr(0, name.find('@')).substr(kTextPrefix.size()));
  const size_t hash = name.find('#');
  if (hash == std::string_view::npos || !Sheet::Exists(name.substr(0, hash))) return false;
  return Sheet::Find(name.substr(0, hash)).HasSprite(name.substr(0, name.find('.', hash)).substr(hash + 1));
}

const std::string& Sprite::Name() const {
  static const std::string none;
  return source != nullptr ? source->name : none;
}

Vec2 Sprite::Size() const {
  if (source == nullptr) return {};
  // MeasureText answers in world units, and the division brings the size back to the art units
  // that drawings use. The result is kept, so a text is measured once.
  if (!source->size) source->size = MeasureText(source->text->words, source->text->style) / kArtUnit;
  // Dividing gives the float nearest to the decimal that the artist meant: 18 units are exactly 0.18F.
  return *source->size / 100;
}

Vec2 Sprite::Pivot() const { return source != nullptr ? source->pivot : Vec2(0.5F, 0.5F); }

const SpriteSource& Sprite::Source() const {
  if (source == nullptr) throw Fault("there is no sprite");
  return *source;
}

const std::vector<Sprite>& NamedSprites() { return Named(); }

const Foresight& LastForesight() { return Foreseen(); }

void Foresee(std::vector<Sprite> sprites) {
  Foresight& foreseen = Foreseen();
  // The number grows even if the sprites are the same as before, so a new foresight can be told
  // from the last one.
  ++foreseen.number;
  foreseen.sprites = std::move(sprites);
  foreseen.built = false;
}

void NoteForeseenBuilt() { Foreseen().built = true; }

}  // namespace kobalune

/*
 * Writes a self-contained SVG document for one drawing by copying its elements out as text.
 * Element walks the tree, puts the target of each <use> in its place, and notes the sheets,
 * classes and definitions that it meets. The style rules are picked after that walk, because the
 * classes found decide which rules are kept. The Composer's members gather material for a single
 * document, so each call of ComposeSvg makes a new one.
 */
#include "engine/art/svg_composer.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "engine/art/palette.h"
#include "engine/art/sprite_source.h"
#include "engine/core/fault.h"
#include "engine/core/text.h"

namespace kobalune {
namespace {

// Every step down counts, whether into a child, through a <use> or into a definition. This is what
// ends a <use> that leads back to itself.
constexpr int kDeepestNesting = 64;

std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char letter : text) {
    if (letter == '&' || letter == '<' || letter == '>' || letter == '"') {
      // Writes a numeric reference, so '<' becomes "&#60;".
      escaped += fmt::format("&#{};", static_cast<int>(letter));
    } else {
      escaped += letter;
    }
  }
  return escaped;
}

using Classes = std::set<std::string, std::less<>>;

std::string WithoutComments(std::string_view css) {
  std::string bare;
  for (size_t at = 0; at < css.size();) {
    const size_t opening = std::min(css.find("/*", at), css.size());
    bare += css.substr(at, opening - at);
    at = opening < css.size() ? std::min(css.find("*/", opening + 2), css.size() - 2) + 2 : opening;
  }
  return bare;
}

// A selector of nothing but elements and classes matches nothing unless the document has all of its classes.
bool MayMatch(std::string_view selector, const Classes& classes) {
  // Pseudo-classes and attribute selectors cannot be judged by class names alone; ":not(.dark)"
  // matches precisely when the class is absent. Such selectors are kept.
  if (selector.find_first_of(":[") != std::string_view::npos) return true;
  for (size_t dot = selector.find('.'); dot != std::string_view::npos; dot = selector.find('.', dot + 1)) {
    // A class name runs up to the next combinator, dot, hash or comma, so ".leaf.dark > path"
    // requires both "leaf" and "dark".
    const size_t end = std::min(selector.find_first_of(" \t\n>+~.#,", dot + 1), selector.size());
    if (!classes.contains(selector.substr(dot + 1, end - dot - 1))) return false;
  }
  return true;
}

// The rules that may apply to a document with these classes, since reading style rules takes a good part of the time
// that drawing a small sprite does. Anything other than plain rules is kept from there on.
std::string RulesFor(std::string_view css, const Classes& classes) {
  // Comments go first, since a brace or a comma inside one would mislead the searches below.
  const std::string bare = WithoutComments(css);
  std::string kept;
  for (size_t at = 0; at < bare.size();) {
    const size_t opening = bare.find('{', at);
    const size_t closing = bare.find('}', at);
    if (opening == std::string::npos || closing < opening) break;
    const std::string_view selectors = std::string_view(bare).substr(at, opening - at);
    // An at-rule such as @media holds braces within braces, so pairing its '{' with the next '}'
    // would cut it in two.
    if (selectors.find('@') != std::string_view::npos) return kept + bare.substr(at);
    const std::vector<std::string_view> alternatives = Split(selectors, ',');
    // One alternative that may match keeps the whole rule, including the selectors that cannot.
    if (std::ranges::any_of(alternatives, [&](std::string_view one) { return MayMatch(one, classes); })) {
      kept += bare.substr(at, closing + 1 - at);
    }
    at = closing + 1;
  }
  return kept;
}

// Writes one sprite's elements, and gathers the styles and definitions that they need.
class Composer {
 public:
  std::string Compose(const SpriteSource& source) {
    // The size has to be known already, as it is for every drawing that Sprite::Find has made.
    const Vec2 size = *source.size;
    // Has to come before the rules are chosen, because it fills `classes` and `sheets`.
    const std::string body = Element(source.shape, {});
    NoteClasses(source.classes);
    std::string css = RulesFor(PaletteCss(), classes);
    // The sheets follow the palette, so between rules of equal specificity the sheet's wins.
    for (const Sheet* sheet : sheets) css += RulesFor(sheet->Css(), classes);
    // The shift moves the top left of the box to (0, 0). A size of 20 by 40 with the pivot (0.5,
    // 0.25) gives translate(10 30), as 0.75 * 40 = 30.
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" overflow="visible" stroke-width=".7" stroke-linejoin="round" )"
        R"svg(stroke-linecap="round"><style>{}</style><defs>{}</defs><g transform="translate({} {})" class="{}">{})svg"
        "</g></svg>",
        Escaped(css), definitions, source.pivot.x * size.x, (1 - source.pivot.y) * size.y, Escaped(source.classes),
        body);
  }

 private:
  // What an element takes from the place where it is written.
  struct Setting {
    int depth = 0;
    // A clip path cannot hold groups, so there a <use> hands its transform to the shape itself.
    bool in_clip = false;
    // Filled only by a <use> inside a clip path, and written in front of the element's own
    // transform, so it applies outside it.
    std::string transform;
    // Filled only by Define; the ids of the source are not copied.
    std::string id;
  };

  std::string Element(Shape shape, const Setting& setting) {
    const XmlNode& node = *shape.node;
    if (setting.depth > kDeepestNesting) node.place.Fail("this shape uses itself");
    // Each sheet is listed once, in the order of first use, which is also the order of their rules
    // in the document.
    if (std::find(sheets.begin(), sheets.end(), shape.sheet) == sheets.end()) sheets.push_back(shape.sheet);

    // The clip path itself is still written normally; only what lies below it counts as inside.
    Setting inner{setting.depth + 1, setting.in_clip || node.name == "clipPath", {}, {}};
    std::string transform = setting.transform + std::string(node.Get("transform"));
    std::string contents;
    if (node.name == "use") {
      // In SVG the x and y of a <use> act as a translation within its transform, so they are added
      // at the end.
      transform += fmt::format(" translate({} {}) ", node.Get("x", "0"), node.Get("y", "0"));
      // A chain of <use> elements in a clip path collects all its transforms this way until a real
      // shape writes them. The <use> then returns its contents with no group around them.
      if (setting.in_clip) inner.transform = transform;
      contents = Element(Resolve(shape, node.Require("href")), inner);
      if (setting.in_clip) return contents;
    } else {
      contents = Escaped(node.text);
      for (const XmlNode& child : node.children) contents += Element({shape.sheet, &child}, inner);
    }

    std::string attributes = Attributes(shape, setting.depth);
    if (!transform.empty()) attributes += fmt::format(R"( transform="{}")", Escaped(transform));
    if (!setting.id.empty()) attributes += fmt::format(R"( id="{}")", setting.id);
    return fmt::format("<{0}{1}>{2}</{0}>", node.name == "use" ? "g" : node.name, attributes, contents);
  }

  std::string Attributes(Shape shape, int depth) {
    std::string written;
    for (const XmlAttribute& attribute : shape.node->attributes) {
      const std::string_view name = attribute.name;
      const std::string_view value = attribute.value;
      // One element may be copied several times, and repeated ids would clash. The transform is
      // left to Element, which joins it with the inherited one.
      if (name == "id" || name == "transform") continue;
      if (name == "class") NoteClasses(value);
      // These have already gone into the expanded contents and the transform, and mean nothing on
      // the <g> that replaces the <use>.
      if (shape.node->name == "use" && (name == "href" || name == "x" || name == "y")) continue;
      const bool refers = value.starts_with("url(") && value.ends_with(')');
      // "url(#sky)" has 9 characters, so the 4 from position 4 on give "#sky". The reference is
      // then replaced by one to the copy within this document.
      written +=
          fmt::format(R"( {}="{}")", name,
                      refers ? Define(Resolve(shape, value.substr(4, value.size() - 5)), depth) : Escaped(value));
    }
    return written;
  }

  // Copies a clip path, pattern or gradient into the document once, and gives the reference to the copy.
  std::string Define(Shape shape, int depth) {
    // The position in the list makes the id, so the first definition is "d0". An element already
    // listed gives its old position and is not written again.
    const auto place = static_cast<size_t>(std::find(defined.begin(), defined.end(), shape.node) - defined.begin());
    const std::string id = fmt::format("d{}", place);
    if (place == defined.size()) {
      // Listed before it is written, so a definition that refers to itself finds its id here
      // instead of recursing, and those nested in it get the numbers after it.
      defined.push_back(shape.node);
      // The copy stands apart from the element that refers to it, so no transform or clip setting
      // is passed on, but the depth keeps counting.
      const std::string definition = Element(shape, {depth + 1, false, {}, id});
      definitions += definition;
    }
    return fmt::format("url(#{})", id);
  }

  void NoteClasses(std::string_view names) {
    for (const std::string_view name : Words(names)) classes.emplace(name);
  }

  static Shape Resolve(Shape from, std::string_view reference) {
    const size_t hash = reference.find('#');
    if (hash == std::string_view::npos) from.node->place.Fail("expected a reference to #id or sheet#id");
    try {
      // "#pear" stays in the sheet of the referring element, while "food/fruit#pear" names
      // another.
      return (hash == 0 ? *from.sheet : Sheet::Find(reference.substr(0, hash))).Get(reference.substr(hash + 1));
    } catch (const ContentError& error) {
      // Reports the failure at the element that holds the reference, where it can be corrected,
      // rather than at the sheet that was searched.
      from.node->place.Fail(error.what());
    }
  }

  std::vector<const Sheet*> sheets;
  std::vector<const XmlNode*> defined;
  std::string definitions;
  Classes classes;
};

}  // namespace

std::string ComposeSvg(Sprite drawing) { return Composer().Compose(drawing.Source()); }

}  // namespace kobalune

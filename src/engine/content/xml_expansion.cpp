/*
 * Works out the <param> and <repeat> elements of a file that ReadXml has parsed. ReadExpandedXml
 * first takes the parameters off the root, then ExpandAll walks the tree and replaces "{name}" in
 * attributes and text. It hands a <repeat> to Unroll, which calls ExpandAll again on the body for
 * each row. The variables go down as a list that grows with each nested repeat.
 */
#include <fmt/core.h>

#include <algorithm>

#include "engine/content/parse.h"
#include "engine/content/xml.h"
#include "engine/core/text.h"

namespace kobalune {
namespace {

// The values that "{name}" can stand for; later ones hide earlier ones.
using Variables = std::vector<XmlAttribute>;

void Substitute(std::string& text, const Variables& variables, const SourcePlace& place) {
  for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open)) {
    const size_t close = text.find('}', open);
    if (close == std::string::npos) place.Fail("a \"{\" is never closed");
    const std::string name = text.substr(open + 1, close - open - 1);
    // Searches from the back, so the innermost variable of that name wins.
    const auto found = std::find_if(variables.rbegin(), variables.rend(), [&](auto& v) { return v.name == name; });
    if (found == variables.rend()) place.Fail(fmt::format("there is no parameter \"{}\"", name));
    text.replace(open, close - open + 1, found->value);
    // Steps over the inserted value, so braces inside it stay as they are and a value that
    // contains its own name cannot loop for ever.
    open += found->value.size();
  }
}

// The rows of a <repeat>: "1..3" or "a, b, c".
std::vector<std::string> Rows(const XmlNode& repeat) {
  // "1..3" gives 1, 2 and 3, and "3..1" gives no rows. When either end is not a whole number, the
  // text is taken as a list, so "a..b" is a single row.
  const std::string_view in = repeat.Require("in");
  std::vector<std::string> rows;
  const size_t dots = in.find("..");
  const std::optional<int> first = ParseInt(in.substr(0, dots));
  const std::optional<int> last = dots == std::string_view::npos ? std::nullopt : ParseInt(in.substr(dots + 2));
  if (first && last) {
    for (int value = *first; value <= *last; ++value) rows.push_back(std::to_string(value));
  } else {
    for (const std::string_view row : Split(in, ',')) rows.emplace_back(row);
  }
  return rows;
}

// Takes the variables by value, so each row adds to a fresh copy of the outer list. A single name
// gets the whole row, spaces included; with var="x y" the row "3 4" sets x to 3 and y to 4.
Variables WithRow(Variables variables, const XmlNode& repeat, std::string_view row) {
  const std::vector<std::string_view> names = Words(repeat.Get("var", "i"));
  const std::vector<std::string_view> values = names.size() == 1 ? std::vector{row} : Words(row);
  if (values.size() != names.size()) repeat.place.Fail(fmt::format("\"{}\" should have {} values", row, names.size()));
  for (size_t i = 0; i < names.size(); ++i) variables.push_back({std::string(names[i]), std::string(values[i]), {}});
  return variables;
}

Vec2 PointIn(const XmlNode& node, std::string_view attribute) {
  Vec2 point;
  if (const XmlAttribute* found = node.Find(attribute)) ParseAt(found->place, found->value, point);
  return point;
}

void Shift(XmlNode& node, Vec2 offset) {
  // Without an offset the node stays as written and gains no "pos".
  if (offset == Vec2()) return;
  const Vec2 position = PointIn(node, "pos") + offset;
  node.Set({"pos", fmt::format("{:.6g} {:.6g}", position.x, position.y), node.place});
}

std::vector<XmlNode> ExpandAll(std::vector<XmlNode> nodes, const Variables& variables);

void Unroll(const XmlNode& repeat, const Variables& variables, std::vector<XmlNode>& into) {
  const Vec2 step = PointIn(repeat, "step");
  float copies = 0;
  // With a step of "20 0" the rows are shifted by 0, 20 and 40. Only the top elements of the body
  // move, and copies from a nested repeat add its shift to this one.
  for (const std::string& row : Rows(repeat)) {
    for (XmlNode& copy : ExpandAll(repeat.children, WithRow(variables, repeat, row))) {
      Shift(copy, step * copies);
      into.push_back(std::move(copy));
    }
    ++copies;
  }
}

std::vector<XmlNode> ExpandAll(std::vector<XmlNode> nodes, const Variables& variables) {
  std::vector<XmlNode> expanded;
  for (XmlNode& node : nodes) {
    for (XmlAttribute& attribute : node.attributes) Substitute(attribute.value, variables, node.place);
    Substitute(node.text, variables, node.place);
    if (node.name == "repeat") {
      // The repeat's own attributes are filled in by now, so "in" and "step" may use variables.
      // Its children are not, because they may name variables that only a row supplies.
      Unroll(node, variables, expanded);
    } else {
      node.children = ExpandAll(std::move(node.children), variables);
      expanded.push_back(std::move(node));
    }
  }
  return expanded;
}

// Takes the <param> elements out of a file's root and gives their values. A default may use earlier parameters.
Variables TakeParameters(XmlNode& root, const Variables& arguments) {
  const auto named = [](std::string_view name) { return [name](const auto& item) { return item.name == name; }; };
  Variables variables;
  for (const XmlNode& child : root.children) {
    if (child.name != "param") continue;
    XmlAttribute variable{child.Require("name"), child.Require("default"), child.place};
    // The default is worked out even when an argument replaces it, so an unknown name in it fails
    // either way. The argument itself is used as given.
    Substitute(variable.value, variables, child.place);
    const auto given = std::find_if(arguments.begin(), arguments.end(), named(variable.name));
    variables.push_back(given != arguments.end() ? *given : variable);
  }
  for (const XmlAttribute& argument : arguments) {
    if (std::any_of(variables.begin(), variables.end(), named(argument.name))) continue;
    // Fails at the place of the argument, not in the file that lacks the parameter.
    argument.place.Fail(fmt::format("{} has no parameter \"{}\"", root.place.file, argument.name));
  }
  std::erase_if(root.children, named("param"));
  return variables;
}

}  // namespace

XmlNode ReadExpandedXml(std::string_view name, const std::vector<XmlAttribute>& arguments) {
  std::vector<XmlNode> root;
  root.push_back(ReadXml(name));
  // A repeat could expand to no element or to several, while the end of this function relies on
  // exactly one.
  if (root[0].name == "repeat") root[0].place.Fail("<repeat> cannot be a file's root");
  const Variables variables = TakeParameters(root[0], arguments);
  return std::move(ExpandAll(std::move(root), variables)[0]);
}

}  // namespace kobalune

/*
 * Keeps the palette's stylesheet in memory after the first read, and finds colours in it by plain
 * text search instead of parsing the CSS.
 */
#include "engine/art/palette.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/content/assets.h"

namespace kobalune {

const std::string& PaletteCss() {
  static const std::string css = Assets::Read("art/palette.css");
  return css;
}

std::optional<Color> FindPaletteColor(std::string_view name) {
  const std::string& css = PaletteCss();
  // The doubled brace is fmt's escape: "leaf" looks for ".leaf { fill:#", and a rule that is
  // spaced differently is not found.
  const std::string rule = fmt::format(".{} {{ fill:#", name);
  const size_t at = css.find(rule);
  if (at == std::string::npos) return std::nullopt;
  uint32_t rgb = 0;
  std::from_chars(css.data() + at + rule.size(), css.data() + css.size(), rgb, 16);
  return Color::Hex(rgb);
}

}  // namespace kobalune

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/color.h"

namespace kobalune {

// The stylesheet that every sheet is drawn with.
const std::string& PaletteCss();

// The colour that the palette's class `name` fills with.
std::optional<Color> FindPaletteColor(std::string_view name);

}  // namespace kobalune

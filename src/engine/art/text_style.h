#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/vec.h"

namespace kobalune {

// Art is drawn in hundredths of a world unit.
constexpr float kArtUnit = 0.01F;

// How the lines of a text line up with each other.
enum class TextAlign { Left, Center, Right, Max };

// The point of a text's own extent that lies on its object's position.
enum class TextAnchor { Center, Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Max };

// How a text is set. Lengths are in art units.
struct TextStyle {
  float size = 6.5F;
  TextAlign align = TextAlign::Center;
  TextAnchor anchor = TextAnchor::Center;
  // Lines wrap at `width`, and a text that still does not fit is set smaller. 0 leaves a side free.
  float width = 0;
  float height = 0;
  float outline = 0;
  Color outline_color = Color::Hex(0x5B3A2E);
  // Decides the order of the fonts.
  std::string language = "en";

  bool operator==(const TextStyle&) const = default;
};

struct TextMetrics {
  // In art units, without the outline.
  Vec2 size;
  int missing_glyphs = 0;
  // Lines that wrap between two letters, rather than at a space, a mark or a written break.
  int breaks_in_words = 0;
  // Whether the text passes its box even at the smallest size that can still be read.
  bool overflows = false;
};

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  virtual TextMetrics Measure(std::string_view text, const TextStyle& style) = 0;
};

// The measurer must outlive its use.
void SetTextMeasurer(TextMeasurer* measurer);

// The text's extent in world units.
Vec2 MeasureText(std::string_view text, const TextStyle& style);

// The anchor as a fraction of the extent, from the bottom left.
Vec2 PivotOf(TextAnchor anchor);

}  // namespace kobalune

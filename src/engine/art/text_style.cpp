/*
 * Holds the one text measurer that all callers share, converts its art units to world units, and
 * maps anchors to pivots.
 */
#include "engine/art/text_style.h"

#include <array>

#include "engine/core/enums.h"
#include "engine/core/fault.h"

namespace kobalune {
namespace {

// Borrowed, not owned. While it is null, MeasureText throws a Fault.
TextMeasurer* text_measurer = nullptr;

}  // namespace

void SetTextMeasurer(TextMeasurer* measurer) { text_measurer = measurer; }

Vec2 MeasureText(std::string_view text, const TextStyle& style) {
  if (text_measurer == nullptr) throw Fault("text cannot be measured before a measurer is set");
  return text_measurer->Measure(text, style).size * kArtUnit;
}

Vec2 PivotOf(TextAnchor anchor) {
  // The entries follow the order of TextAnchor: TopLeft is the sixth, (0, 1), as y counts from the
  // bottom.
  constexpr std::array<Vec2, EnumCount<TextAnchor>()> kPivots = {
      {{0.5F, 0.5F}, {0, 0.5F}, {1, 0.5F}, {0.5F, 1}, {0.5F, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 0}}};
  return kPivots.at(static_cast<size_t>(anchor));
}

}  // namespace kobalune

#pragma once

#include <memory>
#include <string_view>

#include "engine/art/text_style.h"
#include "platform/graphics/image.h"

// The text library's own tag, so that its header stays out of ours.
using PangoLayout = struct _PangoLayout;  // NOLINT(bugprone-reserved-identifier)

namespace kobalune {

// Words broken into lines and fitted into their style's box. The result is the same at every screen density.
class SetText {
 public:
  SetText(std::string_view words, const TextStyle& style);

  const TextMetrics& Metrics() const { return metrics; }

  // Adds the letters' outlines to the pen's path, in art units from the top left of the text.
  void Trace(cairo_t* pen) const;
  // The width of the stroke that the path needs besides its fill.
  float Thickening() const { return thickening; }

 private:
  bool FitsAt(float font_size, const TextStyle& style);

  std::unique_ptr<PangoLayout, void (*)(void*)> layout;
  TextMetrics metrics;
  float size = 0;
  float line_pitch = 0;
  float thickening = 0;
  int left = 0;
};

// Makes `MeasureText` use the real fonts. They are not loaded until the first text is measured.
void UseRealFonts();

}  // namespace kobalune

#include "platform/graphics/typesetter.h"

#include <pango/pangocairo.h>

#include <array>
#include <memory>
#include <string>

namespace kobalune {
namespace {

// Text is laid out this much larger than in art units, where rounding no longer shows.
constexpr float kLayoutScale = 16;
constexpr float kPangoUnits = kLayoutScale * PANGO_SCALE;

// Every text is laid out in fonts of this size, in art units, and then scaled to its own: without hinting a layout
// scales with its size, and so the fonts are loaded once rather than for each new size, which takes milliseconds.
constexpr float kFontSize = 10;

// A text that does not fit shrinks in steps, down to 60 % of its size.
constexpr float kShrinkStep = 0.04F;
constexpr int kShrinkSteps = 10;

// How far the baseline lies below the middle of a line, as a part of the size: half the height of a capital.
constexpr float kBaselineDrop = 0.36F;

struct Script {
  std::string_view language;
  // The same character is drawn differently in Japan, mainland China, Taiwan and Korea, down to where a comma sits, so
  // each language puts its own font first.
  const char* family;
  const char* locale;
  // From one line to the next, as a part of the size.
  float line_pitch;
  // How much the font's strokes are widened to match the Latin one, as a part of the size.
  float thickening;
  // Chinese and Japanese centre an ellipsis in a character's square, where the Latin face sets it on the baseline.
  bool centres_ellipsis;
};

constexpr std::array kScripts = {
    Script{"en", "Comfortaa", "en", 1.2F, 0, false},
    Script{"ru", "Comfortaa", "ru", 1.2F, 0.028F, false},
    Script{"ja", "MotoyaLMaru", "ja", 1.25F, 0.028F, true},
    Script{"zh-Hans", "WenQuanYi Micro Hei", "zh-cn", 1.25F, 0.02F, true},
    Script{"zh-Hant", "Noto Sans CJK TC", "zh-tw", 1.25F, 0, true},
    Script{"ko", "NanumSquareRound", "ko", 1.25F, 0.028F, false},
    Script{"th", "Loma", "th", 1.4F, 0, false},
};

const Script& ScriptOf(std::string_view language) {
  for (const Script& script : kScripts) {
    if (script.language == language) return script;
  }
  return kScripts.front();
}

PangoContext* NewContext() {
  PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(context, FALSE);
  return context;
}

// The font map and the context may not be shared between threads, so each thread that sets texts has its own. They
// are made alike, so a text measures the same on every thread.
PangoLayout* NewLayout() {
  thread_local const std::unique_ptr<PangoContext, void (*)(void*)> context(NewContext(), g_object_unref);
  return pango_layout_new(context.get());
}

// The Latin face comes first, so that Latin letters and digits look alike in every language. It has an ellipsis too,
// so each one is handed to the script's own font where that sets it differently.
void SetEllipsesInOwnFont(PangoAttrList* attributes, std::string_view words, const Script& script) {
  if (!script.centres_ellipsis) return;
  constexpr std::string_view kEllipsis = "…";
  for (size_t at = words.find(kEllipsis); at != std::string_view::npos; at = words.find(kEllipsis, at + 1)) {
    PangoAttribute* family = pango_attr_family_new(script.family);
    family->start_index = static_cast<guint>(at);
    family->end_index = static_cast<guint>(at + kEllipsis.size());
    pango_attr_list_insert(attributes, family);
  }
}

void SetFont(PangoLayout* layout, std::string_view words, const Script& script) {
  const std::string families =
      std::string("Quicksand,") + script.family + ",Comfortaa,NanumSquareRound,WenQuanYi Micro Hei,MotoyaLMaru,Loma";
  PangoAttrList* attributes = pango_attr_list_new();
  pango_attr_list_insert(attributes, pango_attr_family_new(families.c_str()));
  // This finds the bold faces too, without the faked bold that clogs dense characters.
  pango_attr_list_insert(attributes, pango_attr_weight_new(PANGO_WEIGHT_SEMIBOLD));
  pango_attr_list_insert(attributes, pango_attr_size_new_absolute(RoundToInt(kFontSize * kPangoUnits)));
  pango_attr_list_insert(attributes, pango_attr_language_new(pango_language_from_string(script.locale)));
  SetEllipsesInOwnFont(attributes, words, script);
  pango_layout_set_attributes(layout, attributes);
  pango_attr_list_unref(attributes);
}

// Where a line may end in a language that spaces its words: after a space or a mark such as a comma, or before an
// opening bracket.
bool IsBetweenWords(const char* words, int at) {
  const gunichar before = g_utf8_get_char(g_utf8_prev_char(words + at));
  const GUnicodeType after = g_unichar_type(g_utf8_get_char(words + at));
  switch (g_unichar_type(before)) {
    case G_UNICODE_SPACE_SEPARATOR:
    case G_UNICODE_CONNECT_PUNCTUATION:
    case G_UNICODE_DASH_PUNCTUATION:
    case G_UNICODE_CLOSE_PUNCTUATION:
    case G_UNICODE_FINAL_PUNCTUATION:
    case G_UNICODE_OTHER_PUNCTUATION:
      return true;
    default:
      return g_unichar_isspace(before) || after == G_UNICODE_OPEN_PUNCTUATION || after == G_UNICODE_INITIAL_PUNCTUATION;
  }
}

int CountBreaksInWords(PangoLayout* layout) {
  const char* words = pango_layout_get_text(layout);
  int count = 0;
  for (GSList* line = pango_layout_get_lines_readonly(layout); line != nullptr; line = line->next) {
    const auto* set = static_cast<const PangoLayoutLine*>(line->data);
    if (set->is_paragraph_start == 0 && !IsBetweenWords(words, set->start_index)) ++count;
  }
  return count;
}

class FontMeasurer : public TextMeasurer {
 public:
  TextMetrics Measure(std::string_view text, const TextStyle& style) override { return SetText(text, style).Metrics(); }
};

}  // namespace

SetText::SetText(std::string_view words, const TextStyle& style) : layout(NewLayout(), g_object_unref) {
  constexpr std::array kAlignments = {PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
  pango_layout_set_text(layout.get(), std::string(words).c_str(), -1);
  pango_layout_set_alignment(layout.get(), kAlignments.at(static_cast<size_t>(style.align)));
  SetFont(layout.get(), words, ScriptOf(style.language));

  metrics.overflows = true;
  for (int step = 0; step <= kShrinkSteps && metrics.overflows; ++step) {
    metrics.overflows = !FitsAt(style.size * (1 - kShrinkStep * static_cast<float>(step)), style);
  }
  metrics.missing_glyphs = pango_layout_get_unknown_glyphs_count(layout.get());
  metrics.breaks_in_words = CountBreaksInWords(layout.get());
}

bool SetText::FitsAt(float font_size, const TextStyle& style) {
  const Script& script = ScriptOf(style.language);
  size = font_size;
  line_pitch = size * script.line_pitch;
  thickening = size * script.thickening;
  const float scale = size / kFontSize;
  if (style.width > 0) pango_layout_set_width(layout.get(), RoundToInt(style.width / scale * kPangoUnits));

  PangoRectangle extent;
  pango_layout_get_extents(layout.get(), nullptr, &extent);
  left = extent.x;
  metrics.size = {static_cast<float>(extent.width) / kPangoUnits * scale,
                  static_cast<float>(pango_layout_get_line_count(layout.get())) * line_pitch};
  // The air above the first line and below the last may stick out of the box.
  const float inked_height = metrics.size.y - (line_pitch - size);
  constexpr float kRounding = 0.01F;
  return (style.width <= 0 || metrics.size.x <= style.width + kRounding) &&
         (style.height <= 0 || inked_height <= style.height + kRounding);
}

// Lines are spaced evenly here, because each fallback font would ask for a height of its own.
void SetText::Trace(cairo_t* pen) const {
  const float scale = size / kFontSize;
  cairo_save(pen);
  cairo_scale(pen, scale / kLayoutScale, scale / kLayoutScale);
  PangoLayoutIter* line = pango_layout_get_iter(layout.get());
  float baseline = line_pitch / 2 + size * kBaselineDrop;
  do {
    PangoRectangle extent;
    pango_layout_iter_get_line_extents(line, nullptr, &extent);
    cairo_move_to(pen, pango_units_to_double(extent.x - left), baseline / scale * kLayoutScale);
    pango_cairo_layout_line_path(pen, pango_layout_iter_get_line_readonly(line));
    baseline += line_pitch;
  } while (pango_layout_iter_next_line(line) != FALSE);
  pango_layout_iter_free(line);
  cairo_restore(pen);
}

void UseRealFonts() {
  static FontMeasurer measurer;
  SetTextMeasurer(&measurer);
}

}  // namespace kobalune

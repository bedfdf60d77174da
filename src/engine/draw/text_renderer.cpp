/*
 * Declares the content fields of a text, many of them kept in its style.
 */
#include "engine/draw/text_renderer.h"

#include "engine/content/fields.h"

namespace kobalune {

KOBALUNE_COMPONENT(TextRenderer);

void TextRenderer::Declare(Fields& fields) {
  // Set before the base reads its fields, so that a colour from content replaces this default.
  color = Color::Hex(0x5B3A2E);
  Renderer::Declare(fields);
  fields("text", text);
  fields("size", style.size);
  fields("align", style.align);
  fields("anchor", style.anchor);
  fields("width", style.width);
  fields("height", style.height);
  fields("outline", style.outline);
  fields("outline_color", style.outline_color);
  fields("language", style.language);
}

}  // namespace kobalune

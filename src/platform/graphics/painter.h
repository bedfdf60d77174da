#pragma once

#include "engine/draw/draw_list.h"
#include "platform/graphics/quad_batch.h"

namespace kobalune {

// From the world to the pixels of the output, of which `stage` is the game's part.
Affine ViewOf(const DrawPass& pass, const Box& stage);

// Paints the world with one renderer, which must outlive it.
class Painter {
 public:
  explicit Painter(SDL_Renderer* target) : renderer(target), pictures(target) {}

  // Fills the renderer's whole output, without presenting it.
  void Paint(Haste haste);

  // Paints a still and reads it back.
  Image Capture();

  PictureCache& Pictures() { return pictures; }

 private:
  void FitToOutput();
  void PaintPass(const DrawPass& pass);
  void PaintMasked(const DrawPass& pass, const DrawItem& first, const Affine& view);
  void PaintOn(SdlPtr<SDL_Texture>& sheet, const QuadBatch& quads, const SDL_Rect& area);
  void PaintSideBars();
  void SetColor(Color color);

  SDL_Renderer* renderer;
  DrawList list;
  PictureCache pictures;
  QuadBatch batch{pictures};
  QuadBatch mask_batch{pictures};
  int width = 0;
  int height = 0;
  // The pixels between the side bars.
  Box stage;
  // Masked items are painted on `layer`, cut with the masks on `stencil`, and then laid on the screen.
  SdlPtr<SDL_Texture> layer;
  SdlPtr<SDL_Texture> stencil;
};

}  // namespace kobalune

#pragma once

#include <deque>
#include <optional>
#include <vector>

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
  // Paints a live frame, presents it and then hands the raster threads what may soon be needed. Says whether every
  // picture was ready.
  bool Show();

  // Paints a still and reads it back.
  Image Capture();

  PictureCache& Pictures() { return pictures; }

 private:
  // A sheet as large as the output, on which runs of masked items are painted where they do not overlap.
  struct Layer {
    SdlPtr<SDL_Texture> sheet;
    std::vector<SDL_Rect> taken;
  };

  // A run of masked items, painted on a layer before the screen.
  struct Aside {
    explicit Aside(PictureCache& pictures) : quads(pictures), masks(pictures) {}

    QuadBatch quads;
    QuadBatch masks;
    bool inside = false;
    // What reaches the screen: the layer's `area`, the quads within each of the `clips`, all the quads, or nothing.
    enum class Shown { Layer, Clipped, Quads, Nothing } shown = Shown::Nothing;
    SDL_Rect area{};
    SdlPtr<SDL_Texture>* layer = nullptr;
    std::vector<SDL_Rect> clips;
  };

  void FitToOutput();
  SdlPtr<SDL_Texture> NewSheet();
  void RehearseMasks();
  void GatherAside(const DrawPass& pass, std::span<const DrawItem* const> run, Aside& aside);
  void PaintAside(Aside& aside);
  void PaintClipped(const Aside& aside);
  SdlPtr<SDL_Texture>& FreeLayer(const SDL_Rect& area);
  void PaintPass(const DrawPass& pass);
  void PaintOn(SdlPtr<SDL_Texture>& sheet, const QuadBatch& quads, const SDL_Rect& area);
  void PaintSideBars();
  void SetColor(Color color);

  SDL_Renderer* renderer;
  DrawList list;
  PictureCache pictures;
  int width = 0;
  int height = 0;
  // The pixels between the side bars.
  Box stage;
  // Masked items are painted on a layer, cut with the masks on `stencil`, and then laid on the screen.
  SdlPtr<SDL_Texture> stencil;
  // The clip that the screen had before the frame, which clips for masks keep within.
  std::optional<SDL_Rect> screen_clip;
  std::deque<Aside> asides;
  // The runs of items without masks, in the order of drawing.
  std::deque<QuadBatch> batches;
  std::deque<Layer> layers;
  size_t asides_used = 0;
  size_t batches_used = 0;
};

}  // namespace kobalune

#pragma once

#include <algorithm>
#include <deque>
#include <optional>
#include <vector>

#include "engine/draw/draw_list.h"
#include "platform/graphics/front_copy.h"
#include "platform/graphics/quad_batch.h"

namespace kobalune {

// From the world to the pixels of the output, of which `stage` is the game's part.
Affine ViewOf(const DrawPass& pass, const Box& stage);

// Paints the world with one renderer, which must outlive it.
class Painter {
 public:
  explicit Painter(SDL_Renderer* target);

  // Fills the renderer's whole output, or the part of it within its clip, without presenting it. Only the pixels
  // that differ from the last frame are painted anew: where the window's driver can show parts of the window's back
  // buffer, straight on the back buffer, which keeps the frame; elsewhere on a sheet that keeps the frame, which then
  // goes to the output whole. Says whether anything changed; when nothing did, the output is left as it was.
  bool Paint(Haste haste);
  // Paints a live frame, presents what changed, and then hands the raster threads what may soon be needed. Says
  // whether every picture was ready. Where the window keeps its frame, what changed goes to the window as the next
  // frame is painted, or when a frame to be checked is shown, once the driver has drawn it.
  bool Show();

  // Paints a still and reads it back.
  Image Capture();

  // Paints and presents all of the next frame anew, as when the window's pixels are lost, and with them those of the
  // sheets that it keeps.
  void RepaintAll();
  // Every `frames`th frame that fills the whole output is also painted afresh and compared, pixel by pixel, with what
  // the window shows of the frame painted in part, or where the window is not read, with its sheet. A difference is a
  // fault, and the first few save both pictures beside the log. With 0, none is.
  void CheckRepaints(int frames) { check_every = frames; }

  PictureCache& Pictures() { return pictures; }
  // The sheets that it holds for layers and their masks, which it makes when a frame first needs them, and their
  // pixels in all.
  int LayerSheets() const;
  int64_t LayerPixels() const;
  // The frames after which it lets go of a layer that they did not paint on.
  static constexpr int kFramesKeepingLayers = 120;

 private:
  // Into how many steps each side of a layer's sheet is cut.
  static constexpr int kSheetSteps = 16;

  // What a sheet holds from an earlier frame: the pixels in `rect` of what `key` stands for.
  struct Kept {
    SDL_Rect rect;
    uint64_t key;
  };
  // A sheet that holds the output's pixels within `place`, each that far from its corner as from the place's. Its
  // texture, of `size`, is made once something is painted on it.
  struct PartSheet {
    SdlPtr<SDL_Texture> texture;
    SDL_Rect place{};
    SDL_Point size{};

    // Where the output's pixels in `rect` lie on the sheet.
    SDL_Rect Of(const SDL_Rect& rect) const { return {rect.x - place.x, rect.y - place.y, rect.w, rect.h}; }
  };
  // A sheet on which runs of masked items are painted where they do not overlap, cut with their masks on a sheet of
  // the same place, and which keeps them for later frames.
  struct Layer {
    PartSheet sheet;
    PartSheet stencil;
    std::vector<SDL_Rect> taken;
    std::vector<Kept> kept;
    std::vector<Kept> stencil_kept;
    // The last frame that painted on it.
    int64_t used = 0;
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
    // Where the parts that the frame paints again meet the area.
    std::vector<SDL_Rect> painted;
    Layer* layer = nullptr;
    std::vector<SDL_Rect> clips;
  };

  // Whether the output has a size other than the frame's.
  bool IsResized() const;
  void FitToOutput();
  SdlPtr<SDL_Texture> NewSheet() { return NewSheet(width, height); }
  SdlPtr<SDL_Texture> NewSheet(int sheet_width, int sheet_height);
  void DropLayers();
  void DropUnusedLayers();
  void DropSheets(Layer& layer);
  void RehearseMasks();
  void GatherRuns(std::span<const DrawPass> passes);
  void GatherAside(const DrawPass& pass, std::span<const DrawItem* const> run, Aside& aside);
  void NumberFrame(std::span<const DrawPass> passes);
  void MarkFrame(std::span<const DrawPass> passes);
  void MarkLayer(const Aside& aside);
  void MarkSideBars();
  // Paints on the sheet, or on the output for none.
  void Repaint(std::span<const DrawPass> passes, SDL_Texture* sheet, std::span<const SDL_Rect> parts);
  void PaintPiece(std::span<const DrawPass> passes, const Covers::Piece& piece, bool clear);
  void PlaceLayers(std::span<const SDL_Rect> parts);
  SDL_Rect SheetPlace(const Aside& aside) const;
  SDL_Point SheetSize(const SDL_Rect& place) const;
  void Place(PartSheet& sheet, const SDL_Rect& place);
  bool PaintAside(Aside& aside);
  void PaintClipped(const Aside& aside, const SDL_Rect& part);
  Layer& FreeLayer(std::span<const SDL_Rect> rects, const SDL_Rect& place);
  void PaintPass(const DrawPass& pass, const SDL_Rect& part);
  void PaintOn(PartSheet& sheet, const QuadBatch& quads, const SDL_Rect& area);
  // Whether the sheet still holds what `key` stands for in `rect`; if not, notes that it will once painted there.
  bool StillHolds(std::vector<Kept>& kept, const SDL_Rect& rect, uint64_t key) const;
  void PaintSideBars();
  void SetColor(Color color);
  SDL_Rect Whole() const { return {0, 0, width, height}; }
  std::optional<SDL_Rect> ClipOfOutput() const;
  void RepaintAfresh(std::span<const DrawPass> passes, SDL_Texture* sheet, const SDL_Rect& whole);
  // Paints the frame without ending it, so that its pictures stay until it is shown.
  bool PaintFrame(Haste haste);
  void EndFrame();
  void PaintOnSheet(std::span<const DrawPass> passes, std::span<const SDL_Rect> parts, bool checked);
  void PaintInWindow(std::span<const DrawPass> passes, std::span<const SDL_Rect> parts);
  void CopyToOutput(SDL_Texture* sheet);
  void TakeWindowSize();
  void ShowInWindow();
  void CheckWindow();
  // Says whether the pictures are alike in the bytes of `compared`; reports a fault if not.
  bool Compare(const std::vector<uint32_t>& painted, const std::vector<uint32_t>& afresh, uint32_t compared);
  void SaveDiffering(const std::vector<uint32_t>& painted, const std::vector<uint32_t>& afresh);
  // The sheet's pixels, or the output's for none.
  std::vector<uint32_t> ReadSheet(SDL_Texture* sheet);

  SDL_Renderer* renderer;
  // Where there is one, the window's back buffer keeps the frame, and only the parts painted anew are shown.
  std::optional<FrontCopy> front;
  // What has been painted there since it was last shown, and whether the driver has been let to take the window's
  // size anew since then.
  Damage unshown{FrontCopy::kCopySlack};
  bool swapped = false;
  DrawList list;
  PictureCache pictures;
  int width = 0;
  int height = 0;
  // The pixels between the side bars.
  Box stage;
  // Masked items are painted on a layer, cut with the masks on its stencil, and then laid on the screen. Each keeps
  // what it holds for later frames: a driver without a graphics card takes a turn of all its threads for every change
  // of target, which costs far more than the few pixels of a layer. The frames are counted, so that layers that they
  // no longer paint on go.
  int64_t frame_number = 0;
  // The rectangles of a layer to paint again.
  std::vector<SDL_Rect> repainted;
  // Whether the sheets' kept pixels may stand in for painting them, which a frame painted afresh to check does not let.
  bool trust_kept = true;
  std::deque<Aside> asides;
  // The runs of items without masks, in the order of drawing.
  std::deque<QuadBatch> batches;
  std::deque<Layer> layers;
  size_t asides_gathered = 0;
  size_t asides_used = 0;
  size_t batches_used = 0;
  size_t passes_used = 0;
  // The place of each pass's background in the order of painting, which is just before its items.
  std::vector<size_t> background_places;
  // What the frame paints fully opaque; what of it reaches into the piece being painted; the pieces of a part.
  Covers covers;
  Covers piece_covers;
  std::vector<Covers::Piece> pieces;
  // The frame as it was last painted, of which each frame paints again only what changed, unless the window's back
  // buffer keeps it.
  SdlPtr<SDL_Texture> frame_sheet;
  // What the last frame and this one paint, in order, and where that differs.
  std::vector<Mark> last_marks;
  std::vector<Mark> marks;
  ChangeFinder changes;
  Damage damage;
  bool repaint_all = true;
  // A frame painted afresh, to check the sheet against.
  SdlPtr<SDL_Texture> proof;
  int check_every = 0;
  int whole_frames = 0;
  // Whether the window is to be checked once the frame is shown, and how many checks have failed.
  bool window_checked = false;
  int failed_checks = 0;
};

}  // namespace kobalune

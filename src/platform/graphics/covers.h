#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kobalune {

// Whether every pixel of `inner` lies within `outer`.
inline bool IsWithin(const SDL_Rect& inner, const SDL_Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// The parts of the screen that things paint fully opaque, each with the place of its thing in the order of painting,
// counted from 1. Whatever is painted before such a part and wholly within it cannot be seen, as every pixel there
// ends up with the later thing's bytes alone.
class Covers {
 public:
  // A piece of a part of the screen, painted from the thing at `start` on: that thing covers all of the piece, so
  // nothing before it shows there, not even the blank. With 0, the piece is painted from the blank.
  struct Piece {
    SDL_Rect rect;
    size_t start;
  };

  void Clear();
  // Covers are added in the order of painting.
  void Add(size_t place, const SDL_Rect& rect);
  // So is the box of each thing that the frame paints, so that a part is cut only along covers that hide much.
  void AddPainted(size_t place, const SDL_Rect& box);

  // Whether what the thing at `place` paints within `box` is hidden by what is painted later.
  bool Hides(size_t place, const SDL_Rect& box) const;

  // Cuts `part` along the edges of the few last covers that reach far into it and hide much there, into pieces that
  // each begin with the last of those covers that covers it whole.
  void Cut(const SDL_Rect& part, std::vector<Piece>& pieces) const;

  // Makes these the covers that matter to painting the piece alone: those of the frame that reach into it after its
  // start, cut to it.
  void Narrow(const Covers& frame, const Piece& piece);

 private:
  struct Cover {
    size_t place;
    SDL_Rect rect;
  };

  // Whether cutting the part along the cover, which reaches into it `within`, spares more than its pieces cost.
  bool HidesMuch(const Cover& cover, const SDL_Rect& part, const SDL_Rect& within) const;
  // The pixels that things painted before `place` reach within `within`, up to `enough`.
  int64_t PaintedBefore(size_t place, const SDL_Rect& within, int64_t enough) const;

  std::vector<Cover> covers;
  std::vector<Cover> painted;
  size_t start = 0;
  // Working memory for cutting a part into pieces.
  mutable std::vector<Cover> latest;
  mutable std::vector<int> columns;
  mutable std::vector<int> rows;
};

}  // namespace kobalune

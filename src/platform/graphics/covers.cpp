#include "platform/graphics/covers.h"

#include <algorithm>

namespace kobalune {
namespace {

// A part is cut along no more covers than this, the last painted, and only along those that cover at least this
// share of it: each piece is painted on its own, which costs the drawing calls of all that reaches into it again.
constexpr size_t kMostCuttingCovers = 4;
constexpr int kLeastCutShare = 8;
// Nor along a cover over only some of it under which the frame paints fewer pixels there than three times the part's,
// counted by the boxes of what it paints: over a shallow scene, as at the busy wagon, the pieces cost the driver more
// on the game's own thread than the raster threads spend on what lies under the cover, where over a deep one, as the
// kitchen over its wagon, they spare them layers of pixels.
constexpr int kLeastHiddenParts = 3;

int64_t Area(const SDL_Rect& rect) { return int64_t{rect.w} * rect.h; }

// Sorts the edges along one axis and leaves each once.
void Order(std::vector<int>& edges) {
  std::ranges::sort(edges);
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
}

}  // namespace

void Covers::Clear() {
  covers.clear();
  painted.clear();
  start = 0;
}

void Covers::Add(size_t place, const SDL_Rect& rect) { covers.push_back({place, rect}); }

void Covers::AddPainted(size_t place, const SDL_Rect& box) { painted.push_back({place, box}); }

// Stops counting at `enough`.
int64_t Covers::PaintedBefore(size_t place, const SDL_Rect& within, int64_t enough) const {
  int64_t pixels = 0;
  for (auto each = painted.begin(); each != painted.end() && each->place < place && pixels < enough; ++each) {
    SDL_Rect hidden{};
    if (SDL_IntersectRect(&each->rect, &within, &hidden) == SDL_TRUE) pixels += Area(hidden);
  }
  return pixels;
}

bool Covers::Hides(size_t place, const SDL_Rect& box) const {
  if (place < start) return true;
  for (auto cover = covers.rbegin(); cover != covers.rend() && cover->place > place; ++cover) {
    if (IsWithin(box, cover->rect)) return true;
  }
  return false;
}

// A cover over all of the part makes no more pieces of it, and so always spares what lies under it.
bool Covers::HidesMuch(const Cover& cover, const SDL_Rect& part, const SDL_Rect& within) const {
  if (IsWithin(part, cover.rect)) return true;
  const int64_t enough = kLeastHiddenParts * Area(part);
  return PaintedBefore(cover.place, within, enough) >= enough;
}

// The cells between the edges of the chosen covers each begin with the last that holds them. Cells side by side that
// begin alike become one piece, which grows down while the row below has the same.
void Covers::Cut(const SDL_Rect& part, std::vector<Piece>& pieces) const {
  latest.clear();
  for (auto cover = covers.rbegin(); cover != covers.rend() && latest.size() < kMostCuttingCovers; ++cover) {
    SDL_Rect within{};
    if (SDL_IntersectRect(&cover->rect, &part, &within) == SDL_FALSE) continue;
    if (kLeastCutShare * Area(within) < Area(part) || !HidesMuch(*cover, part, within)) continue;
    latest.push_back({cover->place, within});
  }
  std::ranges::reverse(latest);
  columns.assign({part.x, part.x + part.w});
  rows.assign({part.y, part.y + part.h});
  for (const Cover& cover : latest) {
    columns.insert(columns.end(), {cover.rect.x, cover.rect.x + cover.rect.w});
    rows.insert(rows.end(), {cover.rect.y, cover.rect.y + cover.rect.h});
  }
  Order(columns);
  Order(rows);
  pieces.clear();
  for (size_t row = 0; row + 1 < rows.size(); ++row) {
    const size_t first_of_row = pieces.size();
    for (size_t column = 0; column + 1 < columns.size(); ++column) {
      const SDL_Rect cell{columns[column], rows[row], columns[column + 1] - columns[column], rows[row + 1] - rows[row]};
      size_t begin = 0;
      for (const Cover& cover : latest) {
        if (IsWithin(cell, cover.rect)) begin = cover.place;
      }
      if (pieces.size() > first_of_row && pieces.back().start == begin) {
        pieces.back().rect.w += cell.w;
      } else {
        pieces.push_back({cell, begin});
      }
    }
    for (size_t run = first_of_row; run < pieces.size();) {
      const Piece& piece = pieces[run];
      const auto above = std::find_if(
          pieces.begin(), pieces.begin() + static_cast<std::ptrdiff_t>(first_of_row), [&](const Piece& other) {
            return other.start == piece.start && other.rect.x == piece.rect.x && other.rect.w == piece.rect.w &&
                   other.rect.y + other.rect.h == piece.rect.y;
          });
      if (above == pieces.begin() + static_cast<std::ptrdiff_t>(first_of_row)) {
        ++run;
        continue;
      }
      above->rect.h += piece.rect.h;
      pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(run));
    }
  }
}

void Covers::Narrow(const Covers& frame, const Piece& piece) {
  covers.clear();
  start = piece.start;
  for (const Cover& cover : frame.covers) {
    SDL_Rect within{};
    if (cover.place > start && SDL_IntersectRect(&cover.rect, &piece.rect, &within) == SDL_TRUE) {
      covers.push_back({cover.place, within});
    }
  }
}

}  // namespace kobalune

#include "platform/graphics/ink.h"

#include <algorithm>

namespace kobalune {
namespace {

// The side of the squares in which ink is looked for, in pixels.
constexpr int kCell = 32;
// Smaller pictures are painted whole within their bounds.
constexpr int kLeastPixels = 256 * 256;
// Pictures with less clear space than this share of their cells are painted whole within their bounds.
constexpr int kLeastClearPercent = 20;
// Smaller pictures hide too little to be worth looking for what they hide.
constexpr int kLeastOpaquePixels = 64 * 64;
// Opaque pixels are looked for in square blocks of this side first, which is much cheaper than pixel by pixel.
constexpr int kOpaqueBlock = 8;

// The pixels of an image, read without asking the image again for each.
struct Pixels {
  explicit Pixels(const Image& image) : all(image.Pixels()), width(image.Width()), height(image.Height()) {}

  bool IsInked(int x, int y) const {
    return (all[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] >> 24U) != 0;
  }
  bool IsRowInked(int y) const {
    for (int x = 0; x < width; ++x) {
      if (IsInked(x, y)) return true;
    }
    return false;
  }

  std::span<const uint32_t> all;
  int width;
  int height;
};

// Grown by a pixel on each side, within the image: smooth sampling at a point reads no further out than that. Each
// row is read only as far as it could still widen the bounds.
SDL_Rect InkBounds(const Pixels& image) {
  const int width = image.width;
  const int height = image.height;
  int top = 0;
  while (top < height && !image.IsRowInked(top)) ++top;
  if (top == height) return {};
  int bottom = height;
  while (!image.IsRowInked(bottom - 1)) --bottom;
  int left = width;
  int right = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = 0; x < left; ++x) {
      if (image.IsInked(x, y)) left = x;
    }
    for (int x = width; x > std::max(right, left); --x) {
      if (image.IsInked(x - 1, y)) right = x;
    }
  }
  left = std::max(left - 1, 0);
  top = std::max(top - 1, 0);
  right = std::min(right + 1, width);
  bottom = std::min(bottom + 1, height);
  return {left, top, right - left, bottom - top};
}

// A cell counts as inked when a pixel within a pixel of it is, for the same reason.
std::vector<bool> InkedCells(const Pixels& image, int columns, int rows) {
  std::vector<bool> inked(static_cast<size_t>(columns) * static_cast<size_t>(rows));
  const int width = image.width;
  const int height = image.height;
  for (int y = 0; y < height; ++y) {
    const int first_row = std::max(y - 1, 0) / kCell;
    const int last_row = std::min(y + 1, height - 1) / kCell;
    for (int x = 0; x < width; ++x) {
      if (!image.IsInked(x, y)) continue;
      const int first_column = std::max(x - 1, 0) / kCell;
      const int last_column = std::min(x + 1, width - 1) / kCell;
      for (int row = first_row; row <= last_row; ++row) {
        for (int column = first_column; column <= last_column; ++column) {
          inked[static_cast<size_t>(row) * static_cast<size_t>(columns) + static_cast<size_t>(column)] = true;
        }
      }
    }
  }
  return inked;
}

// Widens the rectangle that has `height` opaque blocks above each of its columns, in `heights`, which ends with a
// column of none, and keeps it in `best` when it is the largest so far.
void FindWidest(std::span<const int> heights, int bottom, std::vector<int>& open, SDL_Rect& best) {
  open.clear();
  for (int column = 0; column < std::ssize(heights); ++column) {
    while (!open.empty() && heights[open.back()] >= heights[column]) {
      const int tallest = open.back();
      open.pop_back();
      const int left = open.empty() ? 0 : open.back() + 1;
      const int width = column - left;
      if (width * heights[tallest] > best.w * best.h) {
        best = {left, bottom - heights[tallest] + 1, width, heights[tallest]};
      }
    }
    open.push_back(column);
  }
}

// Whether each whole block of the image holds only fully opaque pixels, row by row; the blocks that its right and
// bottom edges cut are left out.
std::vector<uint8_t> OpaqueBlocks(const Image& image, int columns, int rows) {
  std::vector<uint8_t> opaque(static_cast<size_t>(columns) * static_cast<size_t>(rows), 1);
  const std::span<const uint32_t> pixels = image.Pixels();
  for (int y = 0; y < rows * kOpaqueBlock; ++y) {
    const uint32_t* row = pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(image.Width());
    uint8_t* blocks = opaque.data() + static_cast<size_t>(y / kOpaqueBlock) * static_cast<size_t>(columns);
    for (int column = 0; column < columns; ++column) {
      uint32_t all = ~0U;
      for (int x = column * kOpaqueBlock; x < (column + 1) * kOpaqueBlock; ++x) all &= row[x];
      blocks[column] &= static_cast<uint8_t>((all >> 24U) == 0xFFU);
    }
  }
  return opaque;
}

// Grows the rectangle by a row or a column of pixels at a time on each side, as long as all of them are opaque.
void Grow(const Image& image, SDL_Rect& rect) {
  const std::span<const uint32_t> pixels = image.Pixels();
  const auto is_opaque = [&](int x, int y) {
    return (pixels[static_cast<size_t>(y) * static_cast<size_t>(image.Width()) + static_cast<size_t>(x)] >> 24U) ==
           0xFFU;
  };
  const auto row_is_opaque = [&](int y) {
    for (int x = rect.x; x < rect.x + rect.w; ++x) {
      if (!is_opaque(x, y)) return false;
    }
    return true;
  };
  const auto column_is_opaque = [&](int x) {
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
      if (!is_opaque(x, y)) return false;
    }
    return true;
  };
  for (; rect.y > 0 && row_is_opaque(rect.y - 1); --rect.y) ++rect.h;
  while (rect.y + rect.h < image.Height() && row_is_opaque(rect.y + rect.h)) ++rect.h;
  for (; rect.x > 0 && column_is_opaque(rect.x - 1); --rect.x) ++rect.w;
  while (rect.x + rect.w < image.Width() && column_is_opaque(rect.x + rect.w)) ++rect.w;
}

// Each row of cells gives a box for each run of inked cells, which grows down while the rows below have the same run.
std::vector<SDL_Rect> InkBoxes(const Pixels& image) {
  const int width = image.width;
  const int height = image.height;
  if (width * height < kLeastPixels) return {};
  const int columns = (width + kCell - 1) / kCell;
  const int rows = (height + kCell - 1) / kCell;
  const std::vector<bool> inked = InkedCells(image, columns, rows);
  const auto clear = static_cast<int>(std::count(inked.begin(), inked.end(), false));
  if (100 * clear < kLeastClearPercent * columns * rows) return {};

  std::vector<SDL_Rect> boxes;
  for (int row = 0; row < rows; ++row) {
    const int top = row * kCell;
    const int bottom = std::min(top + kCell, height);
    for (int column = 0; column < columns;) {
      const auto at = [&](int c) {
        return inked[static_cast<size_t>(row) * static_cast<size_t>(columns) + static_cast<size_t>(c)];
      };
      if (!at(column)) {
        ++column;
        continue;
      }
      const int first = column;
      while (column < columns && at(column)) ++column;
      const int left = first * kCell;
      const int right = std::min(column * kCell, width);
      const auto same = std::find_if(boxes.begin(), boxes.end(), [&](const SDL_Rect& box) {
        return box.x == left && box.w == right - left && box.y + box.h == top;
      });
      if (same != boxes.end()) {
        same->h = bottom - same->y;
      } else {
        boxes.push_back({left, top, right - left, bottom - top});
      }
    }
  }
  return boxes;
}

}  // namespace

std::shared_ptr<const Ink> FindInk(const Image& image) {
  const Pixels pixels(image);
  return std::make_shared<const Ink>(Ink{InkBounds(pixels), InkBoxes(pixels)});
}

// The largest rectangle of opaque blocks stands on some row of them: each row ends columns of opaque blocks of some
// height, from which the largest rectangle standing on it is found. Then the rectangle grows out of the blocks.
SDL_Rect FindOpaque(const Image& image) {
  SDL_Rect best{};
  if (image.Width() * image.Height() < kLeastOpaquePixels) return best;
  const int columns = image.Width() / kOpaqueBlock;
  const int rows = image.Height() / kOpaqueBlock;
  const std::vector<uint8_t> opaque = OpaqueBlocks(image, columns, rows);
  std::vector<int> heights(static_cast<size_t>(columns) + 1);
  std::vector<int> open;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const size_t at = static_cast<size_t>(row) * static_cast<size_t>(columns) + static_cast<size_t>(column);
      heights[column] = opaque[at] != 0 ? heights[column] + 1 : 0;
    }
    FindWidest(heights, row, open, best);
  }
  if (best.w == 0) return best;
  best = {best.x * kOpaqueBlock, best.y * kOpaqueBlock, best.w * kOpaqueBlock, best.h * kOpaqueBlock};
  Grow(image, best);
  return best;
}

}  // namespace kobalune

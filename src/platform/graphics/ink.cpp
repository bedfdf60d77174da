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

}  // namespace kobalune

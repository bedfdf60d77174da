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

bool IsInked(const Image& image, int x, int y) {
  const size_t at = static_cast<size_t>(y) * static_cast<size_t>(image.Width()) + static_cast<size_t>(x);
  return (image.Pixels()[at] >> 24U) != 0;
}

bool IsRowInked(const Image& image, int y, int from, int to) {
  for (int x = from; x < to; ++x) {
    if (IsInked(image, x, y)) return true;
  }
  return false;
}

// Grown by a pixel on each side, within the image: smooth sampling at a point reads no further out than that. Each
// row is read only as far as it could still widen the bounds.
SDL_Rect InkBounds(const Image& image) {
  const int width = image.Width();
  const int height = image.Height();
  int top = 0;
  while (top < height && !IsRowInked(image, top, 0, width)) ++top;
  if (top == height) return {};
  int bottom = height;
  while (!IsRowInked(image, bottom - 1, 0, width)) --bottom;
  int left = width;
  int right = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = 0; x < left; ++x) {
      if (IsInked(image, x, y)) left = x;
    }
    for (int x = width; x > std::max(right, left); --x) {
      if (IsInked(image, x - 1, y)) right = x;
    }
  }
  left = std::max(left - 1, 0);
  top = std::max(top - 1, 0);
  right = std::min(right + 1, width);
  bottom = std::min(bottom + 1, height);
  return {left, top, right - left, bottom - top};
}

// A cell counts as inked when a pixel within a pixel of it is, for the same reason.
std::vector<bool> InkedCells(const Image& image, int columns, int rows) {
  std::vector<bool> inked(static_cast<size_t>(columns) * static_cast<size_t>(rows));
  const int width = image.Width();
  const int height = image.Height();
  for (int y = 0; y < height; ++y) {
    const int first_row = std::max(y - 1, 0) / kCell;
    const int last_row = std::min(y + 1, height - 1) / kCell;
    for (int x = 0; x < width; ++x) {
      if (!IsInked(image, x, y)) continue;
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
std::vector<SDL_Rect> InkBoxes(const Image& image) {
  const int width = image.Width();
  const int height = image.Height();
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
  return std::make_shared<const Ink>(Ink{InkBounds(image), InkBoxes(image)});
}

}  // namespace kobalune
